/*
 * Keeps the sheet's placement rules and turns each edit into one history step. An edit copies the
 * sheet into a draft and changes the draft through PlaceSymbol, SetStart or SetProperties. Commit
 * then compares the draft with the sheet cell by cell and hands only the differences, with the
 * start and properties, to the history. A draft on which every placement was refused differs in
 * nothing, so the edit returns false and nothing is recorded.
 */
#include "editing/StageDocument.h"

#include <algorithm>

#include "map/CellCodes.h"
#include "map/StageLegend.h"

bool TakesBlock(char symbol)
{
    const LegendEntry* entry = FindLegendEntry(symbol);
    return entry != nullptr && (entry->cell.score == kScoreBig || entry->cell.heal == kHealHeart);
}

namespace {

// The tiles the hero cannot be inside: the grounds, planks and spikes.
bool HeroCannotBeIn(char symbol)
{
    const LegendEntry* entry = FindLegendEntry(symbol);
    // Relies on the grounds, planks and spikes having consecutive tile codes from kTileGrass to
    // kTileDamage.
    return entry != nullptr && entry->cell.tile >= kTileGrass && entry->cell.tile <= kTileDamage;
}

bool IsGoalMarker(char symbol)
{
    const LegendEntry* entry = FindLegendEntry(symbol);
    return entry != nullptr && entry->cell.tile == kTileGoalMarker;
}

// Takes away every block item whose block meets the rectangle from `top` `rows` by `columns`.
void ClearBlockItemsMeeting(CStageSheet& sheet, StageCellAt top, int rows, int columns)
{
    // The scan starts one row above and one column left of `top`, because a block item sitting
    // there reaches one cell down and right into the rectangle: for one cell at (5, 7) it checks
    // rows 4 to 5 and columns 6 to 7.
    for (int r = top.row - 1; r < top.row + rows; ++r) {
        for (int c = top.column - 1; c < top.column + columns; ++c) {
            if (TakesBlock(sheet.At({r, c}))) sheet.Set({r, c}, CStageSheet::kEmpty);
        }
    }
}

StageCellAt TopLeft(StageCellAt a, StageCellAt b)
{
    return {std::min(a.row, b.row), std::min(a.column, b.column)};
}

StageCellAt BottomRight(StageCellAt a, StageCellAt b)
{
    return {std::max(a.row, b.row), std::max(a.column, b.column)};
}

} // namespace

bool PlaceSymbol(CStageSheet& sheet, StageCellAt at, char symbol)
{
    if (!CStageSheet::Inside(at) || FindLegendEntry(symbol) == nullptr) return false;
    if (HeroCannotBeIn(symbol) && at == sheet.Start()) return false;
    const bool block = TakesBlock(symbol);
    // The block's bottom-right cell must be inside too; the top-left was checked above.
    if (block && !CStageSheet::Inside({at.row + 1, at.column + 1})) return false;
    // Block items whose block meets the target (2 x 2 for a block item, one cell otherwise) go
    // first, and then a new block item empties its own four cells.
    ClearBlockItemsMeeting(sheet, at, block ? 2 : 1, block ? 2 : 1);
    if (block) {
        for (int r = at.row; r < at.row + 2; ++r) {
            for (int c = at.column; c < at.column + 2; ++c) sheet.Set({r, c}, CStageSheet::kEmpty);
        }
    }
    // Clearing every goal marker on the sheet before this one is set keeps it the only one.
    if (IsGoalMarker(symbol)) {
        for (int r = 0; r < kMapRows; ++r) {
            for (int c = 0; c < kMapCols; ++c) {
                if (IsGoalMarker(sheet.At({r, c}))) sheet.Set({r, c}, CStageSheet::kEmpty);
            }
        }
    }
    sheet.Set(at, symbol);
    return true;
}

bool CStageDocument::Commit(const CStageSheet& draft)
{
    SheetChange change;
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) {
            const char before = mSheet.At({r, c});
            const char after = draft.At({r, c});
            if (before != after) change.cells.push_back({{r, c}, before, after});
        }
    }
    change.startBefore = mSheet.Start();
    change.startAfter = draft.Start();
    change.propertiesBefore = mSheet.Properties();
    change.propertiesAfter = draft.Properties();
    // A draft equal to the sheet in cells, start and properties makes an empty change, so nothing
    // is applied and the edit returns false.
    if (change.Empty()) return false;
    mHistory.Apply(mSheet, std::move(change));
    return true;
}

bool CStageDocument::Paint(std::span<const StageCellAt> stroke, char symbol)
{
    CStageSheet draft = mSheet;
    // Cells are placed on the draft in stroke order, so a later cell's block can take away an
    // earlier cell's item; refused cells are skipped.
    for (const StageCellAt& at : stroke) PlaceSymbol(draft, at, symbol);
    return Commit(draft);
}

bool CStageDocument::Fill(StageCellAt corner, StageCellAt other, char symbol)
{
    const StageCellAt top = TopLeft(corner, other);
    const StageCellAt bottom = BottomRight(corner, other);
    CStageSheet draft = mSheet;
    // A block item fills every other cell each way, so that its blocks tile the rectangle.
    const int step = TakesBlock(symbol) ? 2 : 1;
    // A 3 x 5 rectangle at (0, 0) with a block item gets items at rows 0 and 2 and columns 0, 2
    // and 4; those in the last row or column reach one cell past the rectangle.
    for (int r = top.row; r <= bottom.row; r += step) {
        for (int c = top.column; c <= bottom.column; c += step) PlaceSymbol(draft, {r, c}, symbol);
    }
    return Commit(draft);
}

SheetClip CStageDocument::Copy(StageCellAt corner, StageCellAt other) const
{
    const StageCellAt top = TopLeft(corner, other);
    const StageCellAt bottom = BottomRight(corner, other);
    // Both corners are included: corners (2, 3) and (4, 3) make a 3 x 1 clip.
    SheetClip clip{bottom.row - top.row + 1, bottom.column - top.column + 1, {}};
    for (int r = top.row; r <= bottom.row; ++r) {
        for (int c = top.column; c <= bottom.column; ++c) clip.symbols += mSheet.At({r, c});
    }
    return clip;
}

namespace {

bool ClipIsWhole(const SheetClip& clip)
{
    // The symbol count must equal rows times columns, or the indexing in PasteInto would read past
    // the string.
    return clip.rows > 0 && clip.columns > 0 && clip.symbols.size() == static_cast<size_t>(clip.rows * clip.columns);
}

// Emptied first, then placed: the clip's own block items keep their blocks.
void PasteInto(CStageSheet& draft, StageCellAt at, const SheetClip& clip)
{
    for (int r = 0; r < clip.rows; ++r) {
        // Emptying through PlaceSymbol also takes away block items outside the target whose blocks
        // reach into it.
        for (int c = 0; c < clip.columns; ++c) PlaceSymbol(draft, {at.row + r, at.column + c}, CStageSheet::kEmpty);
    }
    for (int r = 0; r < clip.rows; ++r) {
        for (int c = 0; c < clip.columns; ++c) {
            const char symbol = clip.symbols[static_cast<size_t>(r * clip.columns + c)];
            if (symbol != CStageSheet::kEmpty) PlaceSymbol(draft, {at.row + r, at.column + c}, symbol);
        }
    }
}

} // namespace

bool CStageDocument::Paste(StageCellAt at, const SheetClip& clip)
{
    if (!ClipIsWhole(clip)) return false;
    CStageSheet draft = mSheet;
    PasteInto(draft, at, clip);
    return Commit(draft);
}

bool CStageDocument::Move(StageCellAt corner, StageCellAt other, StageCellAt to)
{
    // Copy reads the unchanged sheet and not the draft; where the new place overlaps the old, the
    // pasted symbols win.
    const SheetClip clip = Copy(corner, other);
    const StageCellAt top = TopLeft(corner, other);
    const StageCellAt bottom = BottomRight(corner, other);
    CStageSheet draft = mSheet;
    for (int r = top.row; r <= bottom.row; ++r) {
        for (int c = top.column; c <= bottom.column; ++c) PlaceSymbol(draft, {r, c}, CStageSheet::kEmpty);
    }
    PasteInto(draft, to, clip);
    return Commit(draft);
}

bool StartFits(const CStageSheet& sheet, StageCellAt at)
{
    return CStageSheet::Inside(at) && !HeroCannotBeIn(sheet.At(at));
}

bool CStageDocument::SetStart(StageCellAt at)
{
    if (!CStageSheet::Inside(at) || HeroCannotBeIn(mSheet.At(at))) return false;
    CStageSheet draft = mSheet;
    draft.SetStart(at);
    return Commit(draft);
}

bool CStageDocument::SetProperties(const StageProperties& properties)
{
    CStageSheet draft = mSheet;
    draft.SetProperties(properties);
    return Commit(draft);
}
