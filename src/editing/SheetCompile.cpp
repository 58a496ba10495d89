/*
 * Turns a sheet's symbols into the game's five grids in two forms. CompileSheet fills row-major
 * vectors for writing, and LoadSheet fills the game's StageGrid values, so that CheckStage and
 * CheckStageLimits read what a loaded stage would hold. CheckSheet gathers both checks' problems
 * into one list. Its sheet-only overload then puts start problems that have no cell onto the start
 * cell.
 */
#include "editing/SheetCompile.h"

#include <memory>
#include <string>

#include "map/CellCodes.h"
#include "map/StageGrid.h"
#include "map/StageLegend.h"
#include "map/StageLimits.h"

namespace {

CompiledGrid EmptyGrid()
{
    // Every cell starts at code 0, which CompileSheet leaves wherever a symbol is unknown to the
    // legend.
    return CompiledGrid(kStageRows, std::vector<int>(kStageColumns, 0));
}

// The grids as the game holds them once it has loaded a stage's files: what its checks read.
struct LoadedGrids {
    StageGrid tiles, enemies, scores, heals, signs;
};

// The sheet straight into the game's own grids, without the written grids beside them.
std::unique_ptr<LoadedGrids> LoadSheet(const CStageSheet& sheet)
{
    auto loaded = std::make_unique<LoadedGrids>();
    for (int r = 0; r < kStageRows; ++r) {
        for (int c = 0; c < kStageColumns; ++c) {
            const LegendEntry* entry = FindLegendEntry(sheet.At({r, c}));
            // An unknown symbol takes a default-constructed StageCell in every grid.
            const StageCell cell = entry != nullptr ? entry->cell : StageCell{};
            loaded->tiles[r][c] = cell.tile;
            loaded->enemies[r][c] = cell.enemy;
            loaded->scores[r][c] = cell.score;
            loaded->heals[r][c] = cell.heal;
            loaded->signs[r][c] = cell.sign;
        }
    }
    return loaded;
}

StageLayer LayerOf(ContentGrid grid)
{
    switch (grid) {
    case ContentGrid::Enemies: return StageLayer::Enemies;
    case ContentGrid::Scores: return StageLayer::Scores;
    case ContentGrid::Heals: return StageLayer::Heals;
    }
    // Reached only for a value outside the three cases; such a limit is reported on the enemies
    // layer.
    return StageLayer::Enemies;
}

} // namespace

StageLayers CompileSheet(const CStageSheet& sheet)
{
    StageLayers layers{EmptyGrid(), EmptyGrid(), EmptyGrid(), EmptyGrid(), EmptyGrid()};
    for (int r = 0; r < kStageRows; ++r) {
        for (int c = 0; c < kStageColumns; ++c) {
            const LegendEntry* entry = FindLegendEntry(sheet.At({r, c}));
            if (entry == nullptr) continue;
            const auto row = static_cast<size_t>(r);
            const auto column = static_cast<size_t>(c);
            layers.tiles[row][column] = entry->cell.tile;
            layers.enemies[row][column] = entry->cell.enemy;
            layers.scores[row][column] = entry->cell.score;
            layers.heals[row][column] = entry->cell.heal;
            layers.signs[row][column] = entry->cell.sign;
        }
    }
    return layers;
}

std::vector<StageProblem> CheckSheet(const CStageSheet& sheet, platform::Vec2 start)
{
    const auto loaded = LoadSheet(sheet);
    std::vector<StageProblem> problems;
    const StageGridsView grids{loaded->tiles, loaded->enemies, loaded->scores, loaded->heals, loaded->signs};
    CheckStage(grids, start, [&](const StageProblem& problem) { problems.push_back(problem); });
    for (const StageLimitProblem& limit : CheckStageLimits({loaded->enemies, loaded->scores, loaded->heals})) {
        StageProblem problem;
        // A limit that names no grid goes on the enemies layer; otherwise it goes on the first
        // grid it names.
        problem.layer = limit.grids.empty() ? StageLayer::Enemies : LayerOf(limit.grids.front());
        problem.row = limit.row;
        problem.column = limit.column;
        // A window wider than one column gets its 1-based span first: a window at column 9 that is
        // 16 columns wide reads "columns 10-25 ".
        if (limit.columns > 1) {
            problem.what = "columns " + std::to_string(limit.column + 1) + "-" +
                           std::to_string(limit.column + limit.columns) + " ";
        }
        problem.what += limit.what;
        problem.limit = true;
        // A limit the checks refuse is an error; one they only warn of stays a warning.
        problem.warning = !limit.refused;
        problems.push_back(std::move(problem));
    }
    return problems;
}

std::vector<StageProblem> CheckSheet(const CStageSheet& sheet)
{
    std::vector<StageProblem> problems = CheckSheet(sheet, StartPoint(sheet.Start()));
    for (StageProblem& problem : problems) {
        // A start problem with a negative row is one no single cell holds. Problems that are not
        // about the start keep their row, so a missing goal marker stays at -1.
        if (problem.start && problem.row < 0) {
            problem.row = sheet.Start().row;
            problem.column = sheet.Start().column;
        }
    }
    return problems;
}

int StageScoreTotal(const StageLayers& layers)
{
    int total = 0;
    for (const auto& row : layers.scores) {
        // Every cell of the scores grid goes through ScoreValue, so the total follows the codes
        // and not the symbols.
        for (const int code : row) total += ScoreValue(code);
    }
    return total;
}
