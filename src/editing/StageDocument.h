#pragma once
#include <span>
#include <string>

#include "editing/EditHistory.h"
#include "editing/StageSheet.h"

// A rectangle of symbols taken from a sheet, to be put down elsewhere.
struct SheetClip {
    int rows = 0;
    int columns = 0;
    std::string symbols; // row after row
};

// The stage an author works on: its sheet and the history of its changes. Every edit keeps the
// text stage's rules as it is made: a symbol the legend does not know is not placed; a big star or
// a heart keeps its 2 x 2 block to itself (placing one clears its block, placing anything in its
// block takes it away, one that would reach past the stage's edge is not placed); there is one
// goal marker (placing another moves it); the hero's start is never inside a tile the hero stands
// on. Each edit is one step of the history, however many cells it changes.
class CStageDocument {
public:
    CStageDocument() = default;
    explicit CStageDocument(CStageSheet sheet) : mSheet(std::move(sheet)) {}

    const CStageSheet& Sheet() const { return mSheet; }

    // Paints `symbol` at every cell of a stroke, in order. False when nothing changed.
    bool Paint(std::span<const StageCellAt> stroke, char symbol);
    bool Erase(std::span<const StageCellAt> stroke) { return Paint(stroke, CStageSheet::kEmpty); }
    // Fills the rectangle between two corners, either way round.
    bool Fill(StageCellAt corner, StageCellAt other, char symbol);
    SheetClip Copy(StageCellAt corner, StageCellAt other) const;
    // Puts a clip down with its top-left at `at`; what falls outside the stage is left out.
    bool Paste(StageCellAt at, const SheetClip& clip);
    // Takes the rectangle between two corners to `to` (its new top-left), leaving its old place
    // empty, in one step.
    bool Move(StageCellAt corner, StageCellAt other, StageCellAt to);
    bool SetStart(StageCellAt at);
    // The name, tune and look, as the sheet keeps them (a name as the title shows it). False when
    // nothing changed.
    bool SetProperties(const StageProperties& properties);

    bool Undo() { return mHistory.Undo(mSheet); }
    bool Redo() { return mHistory.Redo(mSheet); }
    const CEditHistory& History() const { return mHistory; }

private:
    // Applies what differs between the sheet and `draft` as one step.
    bool Commit(const CStageSheet& draft);

    CStageSheet mSheet;
    CEditHistory mHistory;
};

// One symbol placed on a sheet by the rules above; false when the rules refuse it.
bool PlaceSymbol(CStageSheet& sheet, StageCellAt at, char symbol);
// Whether the hero may start in the cell: inside the stage and not in a tile it stands on.
bool StartFits(const CStageSheet& sheet, StageCellAt at);
// Whether the symbol is a big star or a heart, which take a 2 x 2 block.
bool TakesBlock(char symbol);
