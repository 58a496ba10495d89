#include "editing/SheetStart.h"

#include <algorithm>
#include <cmath>

namespace {

// The hero's full-size box, as the stage check places it (map/StageCheck.cpp).
constexpr float kHeroHalfHeight = 75.0f / 2;

} // namespace

platform::Vec2 StartPoint(StageCellAt cell)
{
    return {(static_cast<float>(cell.column) + 0.5f) * kCellSize,
            static_cast<float>(cell.row + 1) * kCellSize - kHeroHalfHeight};
}

StageCellAt StartCell(platform::Vec2 point)
{
    // A point that is no number starts where the game's own stages do.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return StartCell({200.0f, 1300.0f});
    const double feet = static_cast<double>(point.y) + kHeroHalfHeight;
    // Feet on a cell's bottom edge stand in that cell, not in the one below.
    const double row = std::ceil(feet / kCellSize) - 1;
    const double column = std::floor(static_cast<double>(point.x) / kCellSize);
    return {static_cast<int>(std::clamp(row, 0.0, kMapRows - 1.0)),
            static_cast<int>(std::clamp(column, 0.0, kMapCols - 1.0))};
}
