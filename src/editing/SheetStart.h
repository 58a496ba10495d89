#pragma once
#include "editing/StageSheet.h"
#include "platform/Types.h"

// The hero's start as a sheet holds it (a cell) and as a stage's description holds it (the point
// its box is centred on, in pixels). The hero stands in its start cell: its box is centred on the
// cell's column and its feet are on the cell's bottom edge, so that ground in the cell below
// carries it from the first frame, and its box reaches into the cell above (75 pixels high).
// StartCell(StartPoint(cell)) is the cell; the game's own stages start at (200, 1300), which is
// cell (33, 5): the hero drops 22.5 pixels onto row 34 there.

// The point the hero's box is centred on when it starts in `cell`.
platform::Vec2 StartPoint(StageCellAt cell);

// The cell holding the middle of the hero's feet when its box is centred on `point`, kept within
// the stage.
StageCellAt StartCell(platform::Vec2 point);
