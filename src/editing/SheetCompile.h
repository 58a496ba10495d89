#pragma once
#include <vector>

#include "editing/SheetStart.h"
#include "editing/StageSheet.h"
#include "map/StageCheck.h"
#include "platform/Types.h"

// A sheet turned into the five grids the game loads, and the game's own checks of it: one code for
// the stage compiler (zem-stage, zem-assetgen) and the editor.

constexpr int kStageRows = kMapRows;
constexpr int kStageColumns = kMapCols;

// One of the game's stage grids as it is written, row-major: cells[row][column].
using CompiledGrid = std::vector<std::vector<int>>;

struct StageLayers {
    CompiledGrid tiles, enemies, scores, heals, signs;
};

// Every symbol through the legend into the five grids. A symbol the legend does not know (none
// that the editor or the reader lets onto a sheet) makes an empty cell.
StageLayers CompileSheet(const CStageSheet& sheet);

// The stage's problems, as the game would find them in its grids: first its rules of play
// (map/StageCheck.h: 2 x 2 items with their block, one goal marker, the hero's start in the open
// above ground), then the limits of what it may hold (map/StageLimits.h: too many enemies, a
// screen's window past the limit or past the warning, each at its cell or its window's top-left
// cell, with "columns A-B " before what is wrong when it is a window). Each is at its cell (row,
// column) of the sheet; a problem of the start that no one cell holds is at the start cell, and
// only a missing goal marker is at no cell (row and column -1).
std::vector<StageProblem> CheckSheet(const CStageSheet& sheet);

// The same, with the hero's box centred on `start` (a text stage's "@start", any point) in place of
// the sheet's start cell; a problem of the start that no one cell holds is at no cell here.
std::vector<StageProblem> CheckSheet(const CStageSheet& sheet, platform::Vec2 start);

// The stage's score total: 1 per small star, 10 per big star.
int StageScoreTotal(const StageLayers& layers);
