#include "scenes/editor/EditorView.h"

#include <algorithm>
#include <cmath>

namespace editor {

float CEditorView::CellPixels() const
{
    switch (mZoom) {
    case 0: return kCellSize;
    case 1: return kCellSize / 2.0f;
    case 2: return kCellSize / 4.0f;
    default: return kWidth / static_cast<float>(kMapCols);
    }
}

void CEditorView::ZoomBy(int steps, platform::Vec2 anchor)
{
    const platform::Vec2 held = ToStage(anchor);
    mZoom = std::clamp(mZoom + steps, 0, kZooms - 1);
    const float scale = CellPixels() / kCellSize;
    mOrigin = {held.x - anchor.x / scale, held.y - anchor.y / scale};
    Clamp();
}

void CEditorView::ScrollBy(float dx, float dy)
{
    const float scale = CellPixels() / kCellSize;
    mOrigin.x += dx / scale;
    mOrigin.y += dy / scale;
    Clamp();
}

void CEditorView::Show(StageCellAt cell)
{
    const float scale = CellPixels() / kCellSize;
    const float shownWidth = kWidth / scale;
    const float shownHeight = kHeight / scale;
    const float left = kCellSize * static_cast<float>(cell.column);
    const float top = kCellSize * static_cast<float>(cell.row);
    // A few cells of room round the cursor, so that what lies beyond it shows as it moves.
    const float room = std::min(kCellSize * 3.0f, shownWidth / 4.0f);
    if (left - room < mOrigin.x) mOrigin.x = left - room;
    if (left + kCellSize + room > mOrigin.x + shownWidth) mOrigin.x = left + kCellSize + room - shownWidth;
    const float roomY = std::min(kCellSize * 2.0f, shownHeight / 4.0f);
    if (top - roomY < mOrigin.y) mOrigin.y = top - roomY;
    if (top + kCellSize + roomY > mOrigin.y + shownHeight) mOrigin.y = top + kCellSize + roomY - shownHeight;
    Clamp();
}

// The view never shows past the stage's edges; a stage lower than the view (the farther zooms)
// stands in the middle of it, a stage narrower at its left.
void CEditorView::Clamp()
{
    const float scale = CellPixels() / kCellSize;
    const float shownWidth = kWidth / scale;
    const float shownHeight = kHeight / scale;
    mOrigin.x = shownWidth >= kStageWidth ? 0.0f : std::clamp(mOrigin.x, 0.0f, kStageWidth - shownWidth);
    mOrigin.y = shownHeight >= kStageHeight ? (kStageHeight - shownHeight) / 2.0f
                                            : std::clamp(mOrigin.y, 0.0f, kStageHeight - shownHeight);
    // Whole pixels at zoom 1, so the tiles sit on the screen's pixels as in the game.
    if (mZoom == 0) mOrigin = {std::floor(mOrigin.x), std::floor(mOrigin.y)};
}

platform::Vec2 CEditorView::ToScreen(platform::Vec2 stage) const
{
    const float scale = CellPixels() / kCellSize;
    return {(stage.x - mOrigin.x) * scale, (stage.y - mOrigin.y) * scale};
}

platform::Vec2 CEditorView::ToStage(platform::Vec2 screen) const
{
    const float scale = CellPixels() / kCellSize;
    return {mOrigin.x + screen.x / scale, mOrigin.y + screen.y / scale};
}

StageCellAt CEditorView::CellAt(platform::Vec2 screen) const
{
    const platform::Vec2 stage = ToStage(screen);
    return {static_cast<int>(std::floor(stage.y / kCellSize)), static_cast<int>(std::floor(stage.x / kCellSize))};
}

platform::Vec2 CEditorView::CellTopLeft(StageCellAt cell) const
{
    return ToScreen({kCellSize * static_cast<float>(cell.column), kCellSize * static_cast<float>(cell.row)});
}

} // namespace editor
