// The stage editor from the outside: a stage made from the title with keys alone, play-tested to
// its goal, proved, saved among the player's stages, and the proof replayed by the game and by
// zem-stage --check.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "HeadlessRun.h"
#include "app/StageDescription.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kTimeline = std::string(ZEM_SOURCE_DIR) + "/tests/e2e/data/editor-make-stage.keys";
const std::string kCompiler = std::string(ZEM_RUN_DIR) + "/zem-stage";
constexpr long kTimelineFrames = 1021;

// The editor's field of a trace line ("" on another screen).
std::string EditorField(const HeadlessRun& run, size_t frame, const std::string& name)
{
    const std::string& line = run.Line(frame);
    const auto editor = line.find("\"editor\":{");
    if (editor == std::string::npos) return "";
    const auto at = line.find("\"" + name + "\":", editor);
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 3;
    const auto end = line.find_first_of(",}", start);
    return line.substr(start, end - start);
}

TEST(EditorTest, AStageMadeFromTheTitleIsPlayedProvedSavedAndReplayed)
{
    TempDir dir;
    const fs::path stages = dir.Path() / "stages";
    fs::create_directories(stages);
    const HeadlessRun run(ReadFile(kTimeline), kTimelineFrames, "--stages " + stages.string());
    ASSERT_EQ(run.Frames(), static_cast<size_t>(kTimelineFrames));

    // Title, editor, the play-test, the editor again, and the title at the end.
    const size_t editor = run.FirstFrameOf("editor");
    const size_t play = run.FirstFrameOf("game", editor);
    const size_t back = run.FirstFrameOf("editor", play);
    ASSERT_GT(editor, 1u);
    ASSERT_GT(play, editor);
    ASSERT_GT(back, play);
    EXPECT_EQ(run.Scene(kTimelineFrames), "title");
    EXPECT_EQ(EditorField(run, play - 1, "proof"), "\"none\"");
    EXPECT_EQ(EditorField(run, back, "proof"), "\"holds\"");
    EXPECT_EQ(EditorField(run, back, "name"), "\"MY FIRST\"");

    // An edit makes the proof stale; undoing it makes it hold again; saving leaves nothing unsaved.
    size_t stale = 0;
    size_t again = 0;
    size_t saved = 0;
    for (size_t f = back; f <= run.Frames() && run.Scene(f) == "editor"; ++f) {
        if (stale == 0 && EditorField(run, f, "proof") == "\"stale\"") stale = f;
        if (stale != 0 && again == 0 && EditorField(run, f, "proof") == "\"holds\"") again = f;
        if (again != 0 && saved == 0 && EditorField(run, f, "unsaved") == "false") saved = f;
    }
    EXPECT_GT(stale, back);
    EXPECT_GT(again, stale);
    EXPECT_GT(saved, again);

    // The folder holds what the game and zem-stage read, the editable source and the proof.
    const fs::path folder = stages / "my-first";
    for (const char* file : {"Map005.csv", "EnemyMap005.csv", "ScoreMap005.csv", "RecoveryMap005.csv",
                             "SignMap005.csv", "Stage.ini", "stage.txt", "proof.keys"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    }
    const std::vector<StageDescription> listed = PlayerStages(stages);
    ASSERT_EQ(listed.size(), 1u); // the play-test's own folder and the recovery file are not stages
    EXPECT_EQ(listed[0].name, "MY FIRST");

    const ProcessResult check = RunCommand(kCompiler + " --check '" + folder.string() + "'");
    EXPECT_EQ(check.exitCode, 0) << check.err;

    // The proof replays from the title, the stage chosen, to the result.
    const fs::path trace = dir.Path() / "proof.jsonl";
    const ProcessResult replay = RunCommand(std::string(ZEM_HEADLESS) + " --dir " + ZEM_RUN_DIR + " --no-render --stages '" +
                                            stages.string() + "' --stage 4 --keys '" + (folder / "proof.keys").string() +
                                            "' --trace '" + trace.string() + "'");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_NE(ReadFile(trace).find("\"scene\":\"clear\""), std::string::npos);
}

// Work not saved when the game stopped (here: the run ends without leaving the editor) is kept in
// the recovery file every few seconds, offered back at the next opening, and saved from there.
TEST(EditorTest, UnsavedWorkComesBackAfterTheGameStopped)
{
    TempDir dir;
    const fs::path stages = dir.Path() / "stages";
    fs::create_directories(stages);
    const std::string options = "--stages " + stages.string();
    // E, then spikes (3) one cell right of the start.
    const HeadlessRun lost("20 KeyE\n22\n40 Digit3\n42\n44 Right\n46\n48 Space\n50\n", 400, options);
    ASSERT_EQ(lost.Scene(400), "editor");
    ASSERT_TRUE(fs::is_regular_file(stages / ".editor-recovery.txt"));

    // The next opening offers it; Enter takes it back, Ctrl+S saves it.
    const HeadlessRun back("20 KeyE\n22\n40 Enter\n42\n60 Ctrl\n61 Ctrl KeyS\n63\n", 80, options);
    EXPECT_EQ(EditorField(back, 30, "panel"), "\"recover\"");
    EXPECT_EQ(EditorField(back, 50, "panel"), "\"none\"");
    EXPECT_EQ(EditorField(back, 50, "unsaved"), "true");
    EXPECT_EQ(EditorField(back, 70, "unsaved"), "false");
    EXPECT_FALSE(fs::exists(stages / ".editor-recovery.txt"));
    const std::vector<StageDescription> listed = PlayerStages(stages);
    ASSERT_EQ(listed.size(), 1u);
    const std::string source = ReadFile(fs::path(listed[0].tileMap).parent_path() / "stage.txt");
    // Row 33 of the source: the start's row, the spikes one cell right of the start (column 6).
    int row = 0;
    std::istringstream lines(source);
    std::string spikesRow;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == ';' || line[0] == '@') continue;
        if (row++ == 33) spikesRow = line;
    }
    ASSERT_GT(spikesRow.size(), 6u);
    EXPECT_EQ(spikesRow[6], '^');
}

} // namespace
