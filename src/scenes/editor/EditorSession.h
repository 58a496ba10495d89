#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/SceneKeep.h"
#include "app/StageDescription.h"
#include "editing/StageDocument.h"
#include "scenes/editor/EditorView.h"

// The stage an author has open in the editor and everything about how it is being worked on:
// kept by the frame while the stage is played from the editor, so that Escape comes back to it
// exactly as it was.
namespace editor {

enum class Tool { Paint, Erase, Fill, Select, Pick };

struct CellRange {
    StageCellAt corner;
    StageCellAt other;
};

class CEditorSession final : public SceneKeep {
public:
    CStageDocument document;
    // Counts the changes of the sheet, for whatever is made from it (pictures, checks).
    long revision = 0;
    // Where the stage is saved: a player's stage's own folder; empty until its first save (a new
    // stage, or a copy of one of the game's).
    std::filesystem::path folder;
    std::string savedBytes; // the sheet as it was last saved or opened
    // The author's proof and the sheet it proves: it holds while the sheet is that one.
    std::string proofText;
    std::string provedBytes;
    StageDescription playTestStage; // the stage the last play-test played

    CEditorView view;
    StageCellAt cursor{kMapRows - 3, 4};
    Tool tool = Tool::Paint;
    char brush = '=';
    std::optional<StageCellAt> anchor; // the first corner of a fill or a selection by keys
    std::optional<CellRange> selection;
    SheetClip clip;
    long recoveredRevision = -1; // the revision the recovery file holds
    // The grid over the stage at the nearest zoom (G); the farther zooms always show theirs.
    bool gridShown = false;

    bool Unsaved() const { return document.Sheet().Bytes() != savedBytes; }
    bool Proved() const { return !proofText.empty() && provedBytes == document.Sheet().Bytes(); }
    // What the proof is: none yet, it holds, or it is stale (the stage changed since).
    const char* ProofState() const { return proofText.empty() ? "none" : Proved() ? "holds" : "stale"; }
};

} // namespace editor
