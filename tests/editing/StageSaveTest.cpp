// A sheet saved as a stage folder: the game lists and loads what is written, the proof goes with
// the stage it proves, and a kill at any moment leaves the old folder or the new one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "app/AssetFiles.h"
#include "app/StageDescription.h"
#include "editing/SheetStart.h"
#include "editing/StageSave.h"
#include "editing/StageSource.h"
#include "platform/FolderSwap.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

Files FilesIn(const fs::path& folder)
{
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = fs::is_directory(entry) ? "(folder)" : ReadFile(entry.path());
    }
    return files;
}

CStageSheet Castle()
{
    CStageSheet sheet = TemplateSheet();
    sheet.Set({30, 20}, 'w');
    sheet.Set({25, 30}, '$');
    sheet.Set({33, 12}, '1');
    sheet.SetStart({33, 7});
    sheet.SetProperties({"Castle", 2, 3});
    return sheet;
}

TEST(StageSave, TheGameListsAndLoadsTheStageItWrites)
{
    TempDir dir;
    const fs::path stages = dir.Path() / "stages";
    const CStageSheet sheet = Castle();
    std::string error;
    ASSERT_TRUE(SaveStageFolder(stages / "castle", sheet, "proof\n", error)) << error;
    dir.Write("stages/castle/notes.txt", "mine\n");

    testing::internal::CaptureStderr();
    const auto listed = PlayerStages(stages);
    ASSERT_EQ(listed.size(), 1u);
    const StageDescription& stage = listed[0];
    const auto read = SheetFromStageFolder(stage);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(stage.id, "castle");
    EXPECT_EQ(stage.name, "CASTLE");
    EXPECT_EQ(stage.tune, 2);
    EXPECT_EQ(stage.look, 3);
    EXPECT_EQ(stage.start.x, StartPoint({33, 7}).x);
    EXPECT_EQ(stage.start.y, StartPoint({33, 7}).y);
    EXPECT_FALSE(stage.signMap.empty());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, sheet);
    EXPECT_EQ(ReadStageSource(stages / "castle" / kStageSourceFile), sheet);
    EXPECT_EQ(ReadFile(stages / "castle" / kStageProofFile), "proof\n");

    // Saved again without a proof: the old proof is gone with the old stage; the notes stay.
    CStageSheet changed = sheet;
    changed.Set({30, 21}, 'j');
    ASSERT_TRUE(SaveStageFolder(stages / "castle", changed, "", error)) << error;
    const Files files = FilesIn(stages / "castle");
    EXPECT_EQ(files.count(kStageProofFile), 0u);
    EXPECT_EQ(files.at("notes.txt"), "mine\n");
    EXPECT_EQ(files.size(), 8u); // five grids, the description, the text stage, the notes

    // A stage without a name is named after its folder, as zem-stage names one.
    CStageSheet unnamed = sheet;
    unnamed.SetProperties({"", 1, 1});
    ASSERT_TRUE(SaveStageFolder(stages / "my-hill", unnamed, "", error)) << error;
    EXPECT_EQ(ReadStageFolder(stages / "my-hill", "my-hill", FirstStage()).name, "MY-HILL");
    EXPECT_EQ(ReadStageSource(stages / "my-hill" / kStageSourceFile), unnamed);

    // A file where the folder would go: nothing written, and why.
    dir.Write("stages/file", "a file\n");
    EXPECT_FALSE(SaveStageFolder(stages / "file", sheet, "", error));
    EXPECT_EQ(error, "not a folder; nothing is written");
}

// The saver killed at random moments while it replaces a stage and its proof with a changed stage
// and none: the folder is the old one whole or the new one whole.
TEST(StageSave, AKillAtAnyMomentLeavesTheOldFolderOrTheNew)
{
    TempDir dir;
    const fs::path folder = dir.Path() / "castle";
    const CStageSheet old = Castle();
    CStageSheet fresh = old;
    fresh.Set({20, 40}, 'f');
    fresh.SetProperties({"Castle Two", 1, 1});
    std::string error;
    ASSERT_TRUE(SaveStageFolder(folder, old, "old proof\n", error)) << error;
    dir.Write("castle/notes.txt", "mine\n");
    const Files oldFiles = FilesIn(folder);
    ASSERT_TRUE(SaveStageFolder(folder, fresh, "", error)) << error;
    const Files newFiles = FilesIn(folder);
    ASSERT_NE(oldFiles, newFiles);

    std::mt19937 random(7);
    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(SaveStageFolder(folder, old, "old proof\n", error)) << error;
        ASSERT_EQ(FilesIn(folder), oldFiles);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string childError;
            _exit(SaveStageFolder(folder, fresh, "", childError) ? 0 : 1);
        }
        // Anywhere from before the first file to after the swap (a save takes a few milliseconds).
        usleep(static_cast<useconds_t>(random() % 6000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const Files now = FilesIn(folder);
        EXPECT_TRUE(now == oldFiles || now == newFiles);
        // What a stopped save leaves beside the folder the game passes over.
        testing::internal::CaptureStderr();
        EXPECT_EQ(PlayerStages(dir.Path()).size(), 1u);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(StageSave, AFolderNameFromAStageName)
{
    const struct {
        const char* name;
        const char* folder;
    } cases[] = {
        {"CASTLE", "castle"},
        {"MOON CAVES 2", "moon-caves-2"},
        {"  --A..B??  ", "a-b"},
        {"", "stage"},
        {".", "stage"},
        {"..", "stage"},
        {"???", "stage"},
        {"\xC3\xA9T\xC3\xA9", "t"},
        {"a/../b", "a-b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", "abcdefghijklmnopqrstuvwxyz-01234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StageFolderName(c.name), c.folder);
    }
}

} // namespace
