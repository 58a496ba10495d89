#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "editing/StageSheet.h"

// One change an author made, as it is undone and redone whole: every cell it changed with its
// symbol before and after, the start before and after, and the properties before and after.
struct SheetChange {
    struct Cell {
        StageCellAt at;
        char before = CStageSheet::kEmpty;
        char after = CStageSheet::kEmpty;
    };
    std::vector<Cell> cells;
    StageCellAt startBefore;
    StageCellAt startAfter;
    StageProperties propertiesBefore;
    StageProperties propertiesAfter;

    bool Empty() const;
};

// The changes made to a sheet, to be undone back to the first and redone again. A change made
// after an undo drops what could have been redone. The oldest change is forgotten past
// kMostSteps.
class CEditHistory {
public:
    static constexpr size_t kMostSteps = 4096;

    // Applies a change to `sheet` and remembers it (an empty change is neither).
    void Apply(CStageSheet& sheet, SheetChange change);
    // False when there is nothing to undo or redo.
    bool Undo(CStageSheet& sheet);
    bool Redo(CStageSheet& sheet);

    size_t UndoSteps() const { return mNext; }
    size_t RedoSteps() const { return mChanges.size() - mNext; }

private:
    std::deque<SheetChange> mChanges;
    size_t mNext = 0; // the changes before it are applied
};
