/*
 * Carries one text stage from source to its installed folder: CompileStageFolder reads the
 * character grid, takes the stage settings from it with the given defaults, compiles the layers
 * through CompileStage, then writes five CSV grids and the description as one folder replacement.
 * CompileStage refuses a grid of the wrong shape or alphabet, reports rule problems before limit
 * problems, and returns nothing on any error.
 */
#include "StageCompiler.h"

#include <cstdio>
#include <string>

#include "app/AssetFiles.h"
#include "app/Quote.h"
#include "editing/GridCsv.h"
#include "editing/SourceErrors.h"
#include "editing/StageSettings.h"
#include "editing/StageSource.h"
#include "map/StageLegend.h"
#include "platform/FolderSwap.h"

std::optional<StageLayers> CompileStage(const CharGrid& source, platform::Vec2 start)
{
    // The reader has checked the shape and the alphabet; a grid that skipped it is refused whole.
    bool shaped = source.rows.size() == kStageRows && source.lines.size() == kStageRows;
    for (const std::string& row : source.rows) {
        shaped = shaped && row.size() == kStageColumns &&
                 row.find_first_not_of(StageLegendAlphabet()) == std::string::npos;
    }
    if (!shaped) {
        std::fprintf(stderr, "%s: not a checked %d x %d stage source\n", QuotePath(source.path).c_str(), kStageRows,
                     kStageColumns);
        return std::nullopt;
    }
    const CStageSheet sheet = SheetFromSource(source, {});
    const std::vector<StageProblem> problems = CheckSheet(sheet, start);
    // The rules of play first, the first screenful of them named; then every limit passed.
    SourceErrors errors(source.path);
    for (const StageProblem& problem : problems) {
        if (problem.limit) continue;
        // A negative row marks a problem of the whole file rather than of one cell; columns are
        // reported 1-based, hence the + 1.
        if (problem.row < 0) {
            errors.InFile(problem.what);
        } else {
            errors.At(source.lines[static_cast<size_t>(problem.row)], problem.column + 1, problem.what);
        }
    }
    // Finish is called before any limit problem is reported, so all rule errors come out as one
    // group first.
    errors.Finish();
    bool ok = errors.Empty();
    for (const StageProblem& problem : problems) {
        if (!problem.limit) continue;
        ReportCellError(source, problem.row, problem.column, (problem.warning ? "warning: " : "") + problem.what);
        // A warning keeps ok as it was, while any other limit problem makes it false, so the sheet
        // compiles only when every remaining problem is a warning.
        ok = ok && problem.warning;
    }
    if (!ok) return std::nullopt;
    return CompileSheet(sheet);
}

bool CompileStageFolder(const std::filesystem::path& source, const std::filesystem::path& folder,
                        const StageDescription& defaults)
{
    const auto grid = ReadCharGrid(source, kStageRows, kStageColumns, StageLegendAlphabet());
    if (!grid) return false;
    const auto stage = StageSettings(*grid, defaults);
    if (!stage) return false;
    const auto layers = CompileStage(*grid, stage->start);
    if (!layers) return false;
    // The description is written with the grids so the folder's stage name and start match the
    // layers just compiled.
    const std::vector<platform::FolderFile> files{
        {files::kTileMapName, CsvGridText(layers->tiles)},
        {files::kEnemyMapName, CsvGridText(layers->enemies)},
        {files::kScoreMapName, CsvGridText(layers->scores)},
        {files::kRecoveryMapName, CsvGridText(layers->heals)},
        {files::kSignMapName, CsvGridText(layers->signs)},
        {files::kStageDescriptionName, FormatStageDescription(*stage)},
    };
    std::string error;
    // When the replacement fails, its error text is printed with the folder and false is returned.
    if (!platform::ReplaceFolder(folder, files, error)) {
        std::fprintf(stderr, "%s: %s\n", QuotePath(folder).c_str(), error.c_str());
        return false;
    }
    // The summary goes to standard output, apart from the problems, which go to standard error.
    std::printf("%s: %s, score total %d\n", QuotePath(folder).c_str(), stage->name.c_str(), StageScoreTotal(*layers));
    return true;
}
