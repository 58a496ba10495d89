// A sheet as the game gets it: its symbols in the five grids, the hero's start between a cell and
// a point, and the game's own checks of it, each problem at the cell the editor shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editing/SheetCompile.h"
#include "editing/StageSource.h"
#include "map/StageLegend.h"
#include "map/StageLimits.h"

namespace {

TEST(SheetStart, ACellAndItsPointGoBothWays)
{
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) ASSERT_EQ(StartCell(StartPoint({r, c})), (StageCellAt{r, c}));
    }
    const struct {
        const char* what;
        platform::Vec2 point;
        StageCellAt cell;
    } cases[] = {
        {"the game's own stages' start: feet at 1337.5, over row 34's ground", {200, 1300}, {33, 5}},
        {"standing on row 34", {220, 1322.5f}, {33, 5}},
        {"a pixel lower stands in the next row", {220, 1323.5f}, {34, 5}},
        {"left of the stage", {-500, 1300}, {33, 0}},
        {"below the stage", {200, 99999}, {kMapRows - 1, 5}},
        {"above the stage", {13999, -500}, {0, kMapCols - 1}},
        {"no number", {NAN, 1300}, {33, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StartCell(c.point), c.cell);
    }
    // Its box's feet on the cell's bottom edge, centred on its column.
    EXPECT_EQ(StartPoint({33, 5}).x, 220.0f);
    EXPECT_EQ(StartPoint({33, 5}).y, 1322.5f);
}

TEST(SheetCompile, EverySymbolPutsItsCodesInTheirGrids)
{
    CStageSheet sheet;
    int column = 0;
    for (const LegendEntry& entry : StageLegend()) sheet.Set({7, column++ * 3}, entry.symbol);
    const StageLayers layers = CompileSheet(sheet);
    for (const CompiledGrid* grid : {&layers.tiles, &layers.enemies, &layers.scores, &layers.heals, &layers.signs}) {
        ASSERT_EQ(grid->size(), static_cast<size_t>(kMapRows));
        for (const auto& row : *grid) ASSERT_EQ(row.size(), static_cast<size_t>(kMapCols));
    }
    column = 0;
    for (const LegendEntry& entry : StageLegend()) {
        SCOPED_TRACE(std::string(1, entry.symbol));
        const auto c = static_cast<size_t>(column++ * 3);
        EXPECT_EQ(layers.tiles[7][c], entry.cell.tile);
        EXPECT_EQ(layers.enemies[7][c], entry.cell.enemy);
        EXPECT_EQ(layers.scores[7][c], entry.cell.score);
        EXPECT_EQ(layers.heals[7][c], entry.cell.heal);
        EXPECT_EQ(layers.signs[7][c], entry.cell.sign);
        EXPECT_EQ(layers.tiles[8][c] + layers.enemies[6][c] + layers.scores[7][c + 1], 0); // nothing spills
    }
}

// Each problem at the cell the editor moves its cursor to.
TEST(SheetCheck, EachProblemIsAtItsCell)
{
    const CStageSheet good = TemplateSheet();
    ASSERT_EQ(CheckSheet(good).size(), 0u);
    const StageCellAt start = good.Start();
    struct Case {
        const char* what;
        std::vector<std::pair<StageCellAt, char>> cells;
        StageCellAt start;
        int row;
        int column;
        bool onStart;
        bool limit;
        bool warning;
        const char* words;
    };
    const Case cases[] = {
        {"no goal marker: no cell", {{{31, 50}, '.'}}, start, -1, -1, false, false, false, "no goal marker"},
        {"a second goal marker", {{{10, 100}, 'G'}}, start, 31, 50, false, false, false, "a second goal marker"},
        {"a start inside a wall: at the tile", {{{start.row - 1, start.column + 1}, '%'}}, start, start.row - 1,
         start.column + 1, true, false, false, "inside this tile"},
        {"a start over a pit: at the start cell", {}, {start.row, 200}, start.row, 200, false, false, false, ""},
        {"a big star's block filled", {{{5, 5}, '$'}, {{6, 6}, 'w'}}, start, 6, 6, false, false, false,
         "above it to the left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStageSheet sheet = good;
        for (const auto& [at, symbol] : c.cells) sheet.Set(at, symbol);
        sheet.SetStart(c.start);
        if (c.start.column == 200) {
            for (int column = 195; column < 206; ++column) sheet.Set({kMapRows - 2, column}, '.');
            for (int column = 195; column < 206; ++column) sheet.Set({kMapRows - 1, column}, '.');
        }
        const auto problems = CheckSheet(sheet);
        ASSERT_EQ(problems.size(), 1u) << problems[0].what;
        if (c.start.column == 200) {
            EXPECT_TRUE(problems[0].start);
            EXPECT_NE(problems[0].what.find("no ground under the hero's start"), std::string::npos);
        } else {
            EXPECT_NE(problems[0].what.find(c.words), std::string::npos) << problems[0].what;
        }
        EXPECT_EQ(problems[0].row, c.row);
        EXPECT_EQ(problems[0].column, c.column);
        EXPECT_EQ(problems[0].limit, c.limit);
    }
}

TEST(SheetCheck, TheLimitsOfWhatAStageHoldsComeAfterTheRulesAtTheirCells)
{
    CStageSheet sheet = TemplateSheet();
    // 70 walkers in the columns 100-134: a window past the warning, the stage still plays.
    for (int i = 0; i < 70; ++i) sheet.Set({10 + i / 35, 100 + i % 35}, 'w');
    auto problems = CheckSheet(sheet);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].limit);
    EXPECT_TRUE(problems[0].warning);
    EXPECT_EQ(problems[0].layer, StageLayer::Enemies);
    EXPECT_EQ(problems[0].row, 0);
    EXPECT_EQ(problems[0].what.rfind("columns ", 0), 0u) << problems[0].what;

    // Past 300 enemies the stage is refused, named at the first enemy past the limit; the second
    // goal marker (the template's, after the one above it) comes first.
    for (int i = 0; i < kStageEnemyLimit + 1 - 70; ++i) sheet.Set({20 + i / 200, 140 + i % 200}, 's');
    sheet.Set({2, 2}, 'G');
    problems = CheckSheet(sheet);
    ASSERT_GE(problems.size(), 3u);
    EXPECT_FALSE(problems[0].limit);
    EXPECT_EQ(problems[0].row, 31);
    EXPECT_EQ(problems[0].column, 50);
    bool refused = false;
    for (const StageProblem& problem : problems) {
        if (problem.limit && !problem.warning && problem.what.rfind("enemy number 301 of 301", 0) == 0) {
            refused = true;
            EXPECT_EQ(problem.row, 21); // the 301st enemy: the 31st slime of the second row
            EXPECT_EQ(problem.column, 140 + 30);
        }
    }
    EXPECT_TRUE(refused);
}

} // namespace
