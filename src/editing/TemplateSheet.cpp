// The stage a new one starts from.
#include "editing/StageSource.h"

namespace {

constexpr int kGroundRow = kMapRows - 2;     // grass on the second row from the bottom, soil below
constexpr StageCellAt kStart{kGroundRow - 1, 5}; // where the game's own stages start
// The goal star turns over a 3 x 3 block: its marker at the top-left, the goal area in the rest,
// standing on the ground a screen and a half (32 columns) on from the start.
constexpr int kGoalColumn = 50;
constexpr int kGoalSize = 3;

} // namespace

CStageSheet TemplateSheet()
{
    CStageSheet sheet;
    for (int c = 0; c < kMapCols; ++c) {
        sheet.Set({kGroundRow, c}, '=');
        for (int r = kGroundRow + 1; r < kMapRows; ++r) sheet.Set({r, c}, '#');
    }
    for (int r = kGroundRow - kGoalSize; r < kGroundRow; ++r) {
        for (int c = kGoalColumn; c < kGoalColumn + kGoalSize; ++c) sheet.Set({r, c}, 'g');
    }
    sheet.Set({kGroundRow - kGoalSize, kGoalColumn}, 'G');
    sheet.SetStart(kStart);
    sheet.SetProperties({"NEW STAGE", 1, 1});
    return sheet;
}
