/*
 * Keeps an undo list of sheet changes with mNext as its cursor. Apply writes a change's
 * after-values, drops whatever lies past the cursor and appends the change. Undo moves the cursor
 * back and writes the before-values. Redo moves it forward and writes the after-values again.
 */
#include "editing/EditHistory.h"

bool SheetChange::Empty() const
{
    return cells.empty() && startBefore == startAfter && propertiesBefore == propertiesAfter;
}

void CEditHistory::Apply(CStageSheet& sheet, SheetChange change)
{
    if (change.Empty()) return;
    for (const SheetChange::Cell& cell : change.cells) sheet.Set(cell.at, cell.after);
    sheet.SetStart(change.startAfter);
    sheet.SetProperties(change.propertiesAfter);
    mChanges.erase(mChanges.begin() + static_cast<std::ptrdiff_t>(mNext), mChanges.end());
    mChanges.push_back(std::move(change));
    // Past kMostSteps the oldest change is dropped, and mNext is then set to the new size, so the
    // cursor always ends after the newest change.
    if (mChanges.size() > kMostSteps) mChanges.pop_front();
    mNext = mChanges.size();
}

bool CEditHistory::Undo(CStageSheet& sheet)
{
    if (mNext == 0) return false;
    const SheetChange& change = mChanges[--mNext];
    // Backwards, so a cell a change wrote twice gets its first symbol back.
    for (auto cell = change.cells.rbegin(); cell != change.cells.rend(); ++cell) sheet.Set(cell->at, cell->before);
    sheet.SetStart(change.startBefore);
    sheet.SetProperties(change.propertiesBefore);
    return true;
}

bool CEditHistory::Redo(CStageSheet& sheet)
{
    if (mNext == mChanges.size()) return false;
    const SheetChange& change = mChanges[mNext++];
    for (const SheetChange::Cell& cell : change.cells) sheet.Set(cell.at, cell.after);
    sheet.SetStart(change.startAfter);
    sheet.SetProperties(change.propertiesAfter);
    return true;
}
