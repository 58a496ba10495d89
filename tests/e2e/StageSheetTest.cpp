// The editor's sheets and the game's stages: each of the game's own stages read back into a sheet
// compiles to the very grids it was loaded from, and a sheet's text stage compiles with zem-stage to
// the grids and description the editor writes itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AssetFiles.h"
#include "app/StageDescription.h"
#include "editing/GridCsv.h"
#include "editing/SheetCompile.h"
#include "editing/StageSave.h"
#include "editing/StageSource.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kCompiler = std::string(ZEM_RUN_DIR) + "/zem-stage";

// The game's own stages, as the title lists them from the run directory.
std::vector<StageDescription> OwnStages()
{
    ScopedWorkingDir inRun(ZEM_RUN_DIR);
    std::vector<StageDescription> stages = GameStages();
    for (StageDescription& stage : stages) {
        for (std::string* path : {&stage.tileMap, &stage.enemyMap, &stage.scoreMap, &stage.recoveryMap, &stage.signMap})
            *path = (fs::path(ZEM_RUN_DIR) / *path).string();
    }
    return stages;
}

void ExpectGrids(const StageLayers& layers, const StageDescription& stage)
{
    EXPECT_EQ(CsvGridText(layers.tiles), ReadFile(stage.tileMap));
    EXPECT_EQ(CsvGridText(layers.enemies), ReadFile(stage.enemyMap));
    EXPECT_EQ(CsvGridText(layers.scores), ReadFile(stage.scoreMap));
    EXPECT_EQ(CsvGridText(layers.heals), ReadFile(stage.recoveryMap));
    EXPECT_EQ(CsvGridText(layers.signs), ReadFile(stage.signMap));
}

TEST(StageSheetTest, TheGamesOwnStagesReadBackCompileToTheirGrids)
{
    const auto stages = OwnStages();
    ASSERT_EQ(stages.size(), 3u);
    for (const StageDescription& stage : stages) {
        SCOPED_TRACE(stage.name);
        testing::internal::CaptureStderr();
        const auto sheet = SheetFromStageFolder(stage);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(sheet.has_value());
        ExpectGrids(CompileSheet(*sheet), stage);
        EXPECT_EQ(sheet->Properties(), (StageProperties{stage.name, stage.tune, stage.look}));
        EXPECT_EQ(sheet->Start(), (StageCellAt{33, 5}));
        // Where the game's stages start, the sheet's start (22.5 pixels lower, on the ground) passes too.
        EXPECT_EQ(CheckSheet(*sheet).size(), 0u);
    }
}

TEST(StageSheetTest, ASheetsTextStageCompilesWithZemStageToWhatTheEditorSaves)
{
    const auto stages = OwnStages();
    ASSERT_EQ(stages.size(), 3u);
    auto sheet = SheetFromStageFolder(stages[1]);
    ASSERT_TRUE(sheet.has_value());
    TempDir dir;
    const auto source = dir.Write("cliffs.txt", StageSourceText(*sheet));
    const ProcessResult compiled =
        RunCommand(kCompiler + " '" + source.string() + "' '" + (dir.Path() / "compiled").string() + "' >/dev/null");
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_EQ(compiled.err, "");
    std::string error;
    ASSERT_TRUE(SaveStageFolder(dir.Path() / "saved", *sheet, "", error)) << error;
    for (const char* file : {files::kTileMapName, files::kEnemyMapName, files::kScoreMapName, files::kRecoveryMapName,
                             files::kSignMapName, files::kStageDescriptionName}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadFile(dir.Path() / "compiled" / file), ReadFile(dir.Path() / "saved" / file));
    }
    EXPECT_EQ(ReadFile(dir.Path() / "saved" / kStageSourceFile), ReadFile(source));
}

} // namespace
