// The author's proof of a player's stage: made of a play-test's keys, it replays from the title to
// the goal in zem-headless with the stage chosen, `zem-stage --check` holds it good while nothing
// that decides play changes, and says in one line why it does not hold otherwise. A play-test
// started as the prover says plays every frame as its proof replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "TextStages.h"
#include "app/ClockReplay.h"
#include "app/DataStamp.h"
#include "app/FrameInput.h"
#include "app/GameFrame.h"
#include "app/KeyTimeline.h"
#include "app/StageProof.h"
#include "app/TraceWriter.h"
#include "platform/Keyboard.h"
#include "scenes/SceneFactory.h"
#include "solver/RunnerProver.h"
#include "solver/StageProof.h"
#include "solver/StageRunner.h"
#include "solver/TitlePlace.h"
#include "support/FakePlatform.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGoalColumn = 45;
const std::string kFlatDescription = "@name = FLAT\n";

ProcessAnswer RunIn(const TempDir& dir, const std::string& command)
{
    return RunWithOutput(dir.Path().string(), command);
}

size_t Lines(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// `count` frames holding `keys`.
std::vector<FrameInput> Holding(std::initializer_list<int> keys, size_t count)
{
    FrameInput input;
    for (int vk : keys) input.Hold(vk);
    return std::vector<FrameInput>(count, input);
}

// The stage in `folder` as the title lists it, read in the game's data directory.
StageDescription StageOf(const fs::path& folder)
{
    return StageInFolder(fs::weakly_canonical(folder));
}

// A proof of walking right to the goal, made in process as the editor makes it and kept in the
// stage's folder.
void ProveByWalking(const fs::path& folder)
{
    ScopedWorkingDir inData(ZEM_RUN_DIR);
    const StageDescription stage = StageOf(folder);
    const MadeProof proof = MakeProof(stage, Holding({platform::VK_RIGHT}, 900));
    ASSERT_TRUE(proof.text) << proof.reason;
    std::string problem;
    ASSERT_TRUE(SaveProof(stage, *proof.text, problem)) << problem;
}

std::string Check(const TempDir& dir, const fs::path& folder, int& status)
{
    const ProcessAnswer check = RunIn(dir, kStageTool + " --check " + folder.string());
    status = check.exitCode;
    EXPECT_EQ(Lines(check.err), check.exitCode == 0 ? 0u : 1u) << check.err;
    return check.exitCode == 0 ? check.out : check.err;
}

TEST(StageProofTest, AProofReplaysFromTheTitleToTheGoalAndChecksGood)
{
    TempDir dir;
    const fs::path folder = PlayerStage(dir, "flat", TextStage("FLAT", {{0, 350}}, kGoalColumn));
    ProveByWalking(folder);

    const std::string proof = ReadFile((folder / "proof.keys").string());
    EXPECT_EQ(proof.find("\ndata "), std::string::npos) << "tied to its stage alone, not to the game data";
    EXPECT_NE(proof.find("\nstage "), std::string::npos) << proof;
    const TimelineKeys keys = KeysOf(proof);
    for (const char* aid : {"A", "C", "Z"}) EXPECT_EQ(keys.keys.count(aid), 0u) << aid;

    // The player's stage is the fourth on the title, after the game's three.
    const std::string stages = "--stages " + StagesFolder(dir).string();
    const HeadlessRun run(proof, keys.lastFrame, stages + " --stage 4");
    ASSERT_EQ(run.Scene(run.Frames()), "clear") << "the proof ends at the goal";
    const size_t start = run.FirstFrameOf("game");
    EXPECT_EQ(start, 2u) << "the title starts on the stage: its Enter at once";
    EXPECT_EQ(run.Number(start, "stage"), 4);
    EXPECT_EQ(run.Frames(), static_cast<size_t>(keys.lastFrame - 1)) << "the run ends where the proof does";
    const HeadlessRun found(proof, keys.lastFrame, stages);
    EXPECT_EQ(found.Lines(), run.Lines()) << "without --stage, the stage whose stamp it names";

    int status = -1;
    const std::string said = Check(dir, folder, status);
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("proved"), std::string::npos) << said;

    // The game's own replay finds the stage among the player's and plays it to the same end.
    const std::string home = "HOME=" + dir.Path().string() + " XDG_DATA_HOME=" + (dir.Path() / "data").string() +
                             " XDG_CONFIG_HOME=" + (dir.Path() / "config").string() +
                             " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    const ProcessAnswer replay = RunIn(dir, home + ZEM_GAME + " --windowed --replay " + (folder / "proof.keys").string());
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const std::string ended = "replay ended after frame " + std::to_string(run.Frames()) + " in the clear scene";
    EXPECT_NE(replay.out.find(ended), std::string::npos) << replay.out << "\nexpected: " << ended;

    // Another stage chosen is refused in one line; a run that goes on past its end changes nothing.
    const ProcessAnswer other = RunIn(dir, std::string(ZEM_HEADLESS) + " --dir " + ZEM_RUN_DIR + " --no-render " + stages +
                                        " --stage 1 --keys " + (folder / "proof.keys").string());
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_EQ(Lines(other.err), 1u) << other.err;
    EXPECT_NE(other.err.find("stage 1: a proof of another stage"), std::string::npos) << other.err;
}

// What changes play makes the proof another stage's; what does not (the name, the tune and the
// look, the stages beside it) keeps it good.
TEST(StageProofTest, OnlyAChangeThatDecidesPlayMakesItAnotherStagesProof)
{
    struct Edit {
        const char* what;
        std::string description;
        int column; // a cell of row 33 made a small star, or -1
        bool stillProved;
    };
    const std::vector<Edit> edits = {
        {"renamed, another tune and look", "@name = RENAMED\n@tune = 3\n@look = 2\n", -1, true},
        {"one cell changed", kFlatDescription, 30, false},
        {"the hero's start moved", kFlatDescription + "@start = 240 1300\n", -1, false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        TempDir dir;
        const fs::path folder = PlayerStage(dir, "flat", TextStage("FLAT", {{0, 350}}, kGoalColumn));
        ProveByWalking(folder);
        PlayerStage(dir, "another", TextStage("ANOTHER", {{0, 350}}, 60)); // listed beside it from now on

        std::vector<std::string> rows = GroundRows({{0, 350}}, kGoalColumn);
        if (edit.column >= 0) rows[33][static_cast<size_t>(edit.column)] = '*';
        PlayerStage(dir, "flat", TextStageOf(rows, edit.description));
        ASSERT_TRUE(fs::exists(folder / "proof.keys")) << "the compiler keeps the folder's other files";

        int status = -1;
        const std::string said = Check(dir, folder, status);
        EXPECT_EQ(status, edit.stillProved ? 0 : 1) << said;
        if (!edit.stillProved) {
            EXPECT_NE(said.find("a proof of another stage"), std::string::npos) << said;
        }

        // The title's mark, decided from the stamps alone.
        ScopedWorkingDir inData(ZEM_RUN_DIR);
        EXPECT_EQ(AuthorCleared(StageOf(folder)), edit.stillProved);
    }
}

// Each way a folder's proof fails to hold is said in one line naming the file, with status 1.
TEST(StageProofTest, WhatDoesNotProveTheStageIsSaidInOneLine)
{
    TempDir dir;
    const fs::path folder = PlayerStage(dir, "flat", TextStage("FLAT", {{0, 350}}, kGoalColumn));
    std::string stamp;
    {
        ScopedWorkingDir inData(ZEM_RUN_DIR);
        stamp = ProofStageStamp(StageOf(folder));
    }
    struct Case {
        const char* what;
        std::string proof; // empty: no proof.keys at all
        std::string said;
    };
    const std::vector<Case> cases = {
        {"no proof", "", "proof.keys: no proof"},
        {"a run that stands still", "stage " + stamp + "\n1\n2 Enter\n3\n200 Escape\n",
         "the run no longer reaches the goal: it ends at frame 199 in the game scene"},
        {"a recording tied to no stage", "data 0123456789abcdef\n1\n2 Enter\n3 Right\n200 Escape\n",
         "not a proof: it names no stage"},
        {"cut short in its stamp", "stage\n", "proof.keys:1: 'stage' needs the stamp"},
        {"a key it does not know", "stage " + stamp + "\n1 Jump\n", "proof.keys:2: unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / "proof.keys");
        if (!c.proof.empty()) dir.Write("data/zem/stages/flat/proof.keys", c.proof);
        int status = -1;
        const std::string said = Check(dir, folder, status);
        EXPECT_EQ(status, 1);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// No proof is made of a play-test that holds a testing aid or stops short of the goal.
TEST(StageProofTest, APlayTestWithAnAidOrShortOfTheGoalMakesNoProof)
{
    TempDir dir;
    const fs::path folder = PlayerStage(dir, "flat", TextStage("FLAT", {{0, 350}}, kGoalColumn));
    ScopedWorkingDir inData(ZEM_RUN_DIR);
    const StageDescription stage = StageOf(folder);

    std::vector<FrameInput> aided = Holding({platform::VK_RIGHT}, 900);
    aided[40].Hold(platform::VK_A);
    const MadeProof withAid = MakeProof(stage, aided);
    EXPECT_FALSE(withAid.text);
    EXPECT_NE(withAid.reason.find("the testing aid A is held in frame 41"), std::string::npos) << withAid.reason;

    const MadeProof shortOfGoal = MakeProof(stage, Holding({platform::VK_RIGHT}, 60));
    EXPECT_FALSE(shortOfGoal.text);
    EXPECT_NE(shortOfGoal.reason.find("does not reach the goal: its 60 frames end in the game scene"),
              std::string::npos)
        << shortOfGoal.reason;
    EXPECT_FALSE(fs::exists(folder / "proof.keys"));
}

// Stands in for the editor: it has drawn from the run's random sequence and left its score, then
// starts a play-test of the stage from what the prover says, as the stage scene is made.
class PlayTestLauncher final : public BaseScene {
public:
    PlayTestLauncher(CGameFrameConstruct* frame, PlayTestStart start, int stageIndex)
        : BaseScene(frame), mStart(start), mStageIndex(stageIndex)
    {
    }
    SceneId Update() override
    {
        mpFrame->Random().Seed(987654);
        mpFrame->mScore = 77;
        mpFrame->Pressed(platform::VK_UP); // a press flag of the editor's own
        mpFrame->ChooseStage(mStageIndex);
        mpFrame->StartPlayTest(mStart);
        return SCENE_GAME;
    }
    void Draw(platform::Sprite*, platform::Device*) override {}
    const char* TraceName() const override { return "editor"; }

private:
    PlayTestStart mStart;
    int mStageIndex = 0;
};

std::string StageTrace(CGameFrameConstruct& frame)
{
    CTraceWriter trace;
    BaseScene* scene = frame.SceneManager().Current();
    trace.Field("scene", scene->TraceName());
    scene->WriteTrace(trace);
    return trace.Finish();
}

// Right held, Up pressed now and then, a bubble blown now and then.
std::vector<FrameInput> PlayerKeys(size_t count)
{
    std::vector<FrameInput> frames;
    for (size_t f = 0; f < count; ++f) {
        FrameInput input;
        input.Hold(platform::VK_RIGHT);
        if (f % 45 < 2) input.Hold(platform::VK_UP);
        if (f % 70 == 30) input.Hold(platform::VK_SPACE);
        frames.push_back(input);
    }
    return frames;
}

// Enemies that draw from the run's random sequence, penned at the stage's left behind enemy walls:
// slimes hop at random from the sequence the title left; jumping enemies seed it from the clock as
// the stage starts. Every frame of the play-test, traced, is the proof's replay's.
TEST(StageProofTest, APlayTestStartedAsTheProverSaysPlaysAsItsProofReplays)
{
    for (const char enemy : {'s', 'j'}) {
        SCOPED_TRACE(std::string("enemy ") + enemy);
        TempDir dir;
        std::vector<std::string> rows = GroundRows({{0, 350}}, 60);
        for (int row = 20; row < 34; ++row) rows[static_cast<size_t>(row)][2] = '|';
        rows[33][0] = rows[33][1] = enemy;
        const fs::path folder = PlayerStage(dir, "pen", TextStageOf(rows, "@name = PEN\n"));
        ScopedWorkingDir inData(ZEM_RUN_DIR);
        const TitlePlace place = PlaceOnTitle(StageOf(folder));
        const StageDescription& stage = place.stages[static_cast<size_t>(place.index)];

        // The play-test, on a clock that reads otherwise than the replay's.
        CRunnerProver prover;
        const PlayTestStart start = prover.StartOfPlayTest(stage);
        FakePlatform fake;
        fake.sprite.SetKeepDraws(false);
        fake.audio.SetKeepOperations(false);
        fake.clock.Advance(4321);
        CGameFrameConstruct frame(fake.Services());
        frame.Init();
        frame.SetStages(place.stages);
        frame.Start(
            [&](SceneId id, CGameFrameConstruct* f) -> std::unique_ptr<BaseScene> {
                if (id == SCENE_TITLE) return std::make_unique<PlayTestLauncher>(f, start, place.index);
                return CreateScene(id, f);
            },
            &prover);
        frame.Step(Holding({platform::VK_UP}, 1)[0]); // the launcher starts the play-test: the stage is made
        std::vector<FrameInput> played;
        std::vector<std::string> traced;
        for (const FrameInput& input : PlayerKeys(1200)) {
            frame.Step(input);
            played.push_back(input);
            traced.push_back(StageTrace(frame));
            if (frame.mRun.reachedGoal) break;
        }
        frame.EndPlayTest();
        ASSERT_TRUE(frame.mRun.reachedGoal) << "the play-test reaches the goal";

        const MadeProof proof = frame.Prover()->MakeProof(stage, played);
        ASSERT_TRUE(proof.text) << proof.reason;

        // The proof replayed from the title as zem-headless replays it, traced from the stage's first frame.
        std::istringstream text(*proof.text);
        KeyTimeline timeline;
        std::string error;
        ASSERT_TRUE(timeline.Parse(text, "proof.keys", error)) << error;
        CClockReplay clock(timeline.TakeClockReadings(), "proof.keys");
        CStageRunner replay(place.stages, place.index, 1, &clock, CStageRunner::TitleStart::StageChosen);
        const long before = static_cast<long>(replay.FramesBeforeStage().size());
        std::vector<std::string> replayed;
        for (long f = 1; f < timeline.EscapeFrame(); ++f) {
            FrameInput input;
            for (int vk : timeline.KeysAt(f)) input.Hold(vk);
            replay.PlayFrame(input);
            if (f > before) replayed.push_back(StageTrace(replay.Frame()));
        }
        EXPECT_FALSE(clock.Diverged());
        ASSERT_EQ(replayed.size(), traced.size());
        for (size_t i = 0; i < traced.size(); ++i) ASSERT_EQ(replayed[i], traced[i]) << "stage frame " << i + 1;
    }
}

} // namespace
