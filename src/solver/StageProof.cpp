/*
 * Makes and checks proofs by driving a CStageRunner from the title with the stage already chosen.
 * StartOfPlayTest plays the title's frames and returns the run as the stage begins. MakeProof
 * plays those same frames and then the play-test under a recorder. CheckProof parses a saved key
 * timeline, matches its stage stamp against the folder's stage, and replays it against the
 * recorded clock readings until the goal or the last frame.
 */
#include "solver/StageProof.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "app/ClockReplay.h"
#include "app/DataStamp.h"
#include "app/GameFrame.h"
#include "app/KeyTimeline.h"
#include "app/Quote.h"
#include "app/RunRecorder.h"
#include "app/StageProof.h"
#include "platform/Keyboard.h"
#include "platform/RegularFile.h"
#include "platform/ScriptedKeyboard.h"
#include "solver/StageRunner.h"
#include "solver/TitlePlace.h"

namespace {

namespace fs = std::filesystem;

// The input as a recording keeps it and its replay sees it: the keys a timeline names, without
// Escape, which would end the replay.
FrameInput Recordable(const FrameInput& input)
{
    FrameInput kept;
    for (int vk = 0; vk < FrameInput::kKeyCount; ++vk) {
        // Keys without a timeline name are dropped too, so the runner plays only what the
        // recording can hold.
        if (input.Held(vk) && vk != platform::VK_ESCAPE && !KeyTimeline::KeyNameOf(vk).empty()) kept.Hold(vk);
    }
    return kept;
}

// The first testing aid the input holds; empty for none.
std::string AidHeld(const FrameInput& input)
{
    // Aids are checked in the order A, C, Z, so when several are held only the first is named.
    for (const int vk : {platform::VK_A, platform::VK_C, platform::VK_Z}) {
        if (input.Held(vk)) return KeyTimeline::KeyNameOf(vk);
    }
    return {};
}

std::string SceneName(CStageRunner& runner)
{
    const BaseScene* scene = runner.Frame().SceneManager().Current();
    return scene != nullptr ? scene->TraceName() : "no";
}

} // namespace

PlayTestStart StartOfPlayTest(const StageDescription& stage)
{
    const TitlePlace place = PlaceOnTitle(stage);
    CStageRunner runner(place.stages, place.index, place.openStages, nullptr, CStageRunner::TitleStart::StageChosen);
    for (const FrameInput& input : runner.FramesBeforeStage()) runner.PlayFrame(input);
    // Returns a default PlayTestStart when the runner yields no run for the stage.
    return runner.RunForStage().value_or(PlayTestStart{});
}

MadeProof MakeProof(const StageDescription& stage, const std::vector<FrameInput>& frames)
{
    const TitlePlace place = PlaceOnTitle(stage);
    std::ostringstream out;
    CRunRecorder recorder(out, CRunRecorder::ProofOf{ProofStageStamp(stage)});
    CStageRunner runner(place.stages, place.index, place.openStages, &recorder, CStageRunner::TitleStart::StageChosen);
    platform::ScriptedKeyboard keys;
    long frame = 0;
    auto play = [&](const FrameInput& given) {
        const FrameInput input = Recordable(given);
        keys.ReleaseAll();
        for (int vk = 0; vk < FrameInput::kKeyCount; ++vk) {
            if (input.Held(vk)) keys.Press(vk);
        }
        // `frame` counts title and play-test frames together for the recorder, from 1. `played`
        // counts only the play-test's frames, for messages.
        recorder.Keys(++frame, keys);
        runner.PlayFrame(input);
    };
    for (const FrameInput& input : runner.FramesBeforeStage()) play(input);

    long played = 0;
    bool goal = false;
    for (const FrameInput& input : frames) {
        ++played;
        // The check runs before the frame is played, so an aid held in any frame up to the goal
        // refuses the proof.
        if (const std::string aid = AidHeld(input); !aid.empty()) {
            return {std::nullopt, "the testing aid " + aid + " is held in frame " + std::to_string(played) +
                                      " of the play-test; a proof is played with the player's keys alone"};
        }
        play(input);
        if (runner.Frame().mRun.reachedGoal) {
            goal = true;
            // Frames after the goal are neither played nor recorded.
            break;
        }
    }
    if (!goal) {
        return {std::nullopt, "the play-test does not reach the goal: its " + std::to_string(played) +
                                  " frames end in the " + SceneName(runner) + " scene"};
    }
    if (!recorder.Finish(frame)) return {std::nullopt, "the proof could not be written"};
    return {out.str(), {}};
}

ProofCheck CheckProof(const fs::path& given)
{
    std::error_code canonical;
    const fs::path folder = fs::weakly_canonical(fs::absolute(given, canonical), canonical);
    const fs::path file = folder / kProofFileName;
    const std::string name = QuotePath(file);
    std::error_code error;
    // symlink_status counts a dangling link as present, so such a link reaches the regular-file
    // check and is reported as unreadable, not missing.
    if (!fs::exists(fs::symlink_status(file, error))) {
        return {ProofVerdict::NoProof, name + ": no proof (the editor keeps a play-test that reaches the goal "
                                              "without the testing aids as the stage's proof)"};
    }
    KeyTimeline timeline;
    {
        std::string problem;
        std::ifstream in;
        // The stream is opened only for a regular file; otherwise the reason IsRegularFile gave
        // goes into the message.
        if (platform::IsRegularFile(file.string(), problem)) in.open(file);
        if (!in.is_open() || !in) {
            return {ProofVerdict::Unreadable,
                    name + ": cannot read the proof" + (problem.empty() ? "" : ": " + problem)};
        }
        if (!timeline.Parse(in, file.string(), problem)) return {ProofVerdict::Unreadable, problem};
    }
    if (timeline.StageStamp().empty()) {
        return {ProofVerdict::NotAProof, name + ": not a proof: it names no stage (no 'stage' line)"};
    }

    const TitlePlace place = PlaceOnTitle(StageInFolder(folder));
    const StageDescription& stage = place.stages[static_cast<size_t>(place.index)];
    if (const std::string problem = ProofStageProblem(timeline.StageStamp(), stage); !problem.empty()) {
        return {ProofVerdict::OtherStage, name + ": " + problem};
    }

    CClockReplay clock(timeline.TakeClockReadings(), file.string(), false);
    CStageRunner runner(place.stages, place.index, place.openStages, &clock, CStageRunner::TitleStart::StageChosen);
    // When the timeline holds an Escape, the replay stops on the frame before it; otherwise it
    // runs to the last frame.
    const long last = timeline.EscapeFrame() != 0 ? timeline.EscapeFrame() - 1 : timeline.LastFrame();
    long frame = 0;
    while (frame < last && !runner.Frame().mRun.reachedGoal) {
        ++frame;
        FrameInput input;
        for (const int vk : timeline.KeysAt(frame)) input.Hold(vk);
        runner.PlayFrame(input);
    }
    const RunProgress& run = runner.Frame().mRun;
    // Counts, not reachedGoal alone, decides Proved. A run that reached the goal without counting
    // gets the testing-aid reason.
    if (run.Counts()) return {ProofVerdict::Proved, {}, run.frames};
    std::string reason = name + ": the run no longer reaches the goal";
    reason += run.reachedGoal
                  ? " without a testing aid"
                  : ": it ends at frame " + std::to_string(frame) + " in the " + SceneName(runner) + " scene";
    // A clock that parted from the recorded readings adds the frame where the replay stopped
    // following the proof.
    if (clock.Diverged()) {
        reason += "; from frame " + std::to_string(clock.DivergedAt()) + " it no longer follows the proof";
    }
    return {ProofVerdict::NotReached, reason};
}
