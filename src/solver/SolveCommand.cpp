/*
 * Runs the stage solver on one folder from the command line. The folder is placed on the title as
 * the game would list it, and SolveStage searches for a route. Record replays the found frames
 * under a recorder to turn them into a key recording, which is written atomically to `out`. The
 * exit status is 2 when the folder is no listed stage, 1 when no route is found or it cannot be
 * written, and 0 after printing the route's figures.
 */
#include "solver/SolveCommand.h"

#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataStamp.h"
#include "app/Quote.h"
#include "app/RunRecorder.h"
#include "app/StageDescription.h"
#include "platform/ScriptedKeyboard.h"
#include "platform/UserFiles.h"
#include "solver/StageRunner.h"
#include "solver/StageSolver.h"
#include "solver/TitlePlace.h"

namespace {

namespace fs = std::filesystem;

// The route played once more from the title with a recorder: keys, clock readings and stamps.
bool Record(const TitlePlace& place, const std::vector<FrameInput>& frames, std::string& text)
{
    std::ostringstream out;
    CRunRecorder recorder(out, GameDataStamp(), place.openStages, PlayerStagesStamp(place.stages));
    CStageRunner runner(place.stages, place.index, place.openStages, &recorder);
    platform::ScriptedKeyboard keys;
    // Each frame's keys are set on a cleared keyboard before the step, so the recorder logs
    // exactly what the runner then plays. Recorder frames count from 1.
    for (size_t i = 0; i < frames.size(); ++i) {
        keys.ReleaseAll();
        for (int vk = 0; vk < FrameInput::kKeyCount; ++vk) {
            if (frames[i].Held(vk)) keys.Press(vk);
        }
        recorder.Keys(static_cast<long>(i + 1), keys);
        runner.Step(frames[i]);
    }
    // On failure `text` is left untouched, and the caller reports that the route cannot be
    // written.
    if (!recorder.Finish(static_cast<long>(frames.size()))) return false;
    text = out.str();
    return true;
}

double Share(long part, long whole)
{
    // Returns zero when there is no whole, so a stage with no score or no play frames prints 0 %
    // instead of dividing by zero.
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

} // namespace

int SolveStageFolder(const fs::path& folderGiven, const fs::path& out)
{
    std::error_code error;
    // Both calls share `error`, so a failure in either makes the check below refuse the folder
    // with status 2.
    const fs::path folder = fs::weakly_canonical(fs::absolute(folderGiven, error), error);
    if (error || !fs::is_regular_file(folder / "Map005.csv", error)) {
        std::fprintf(stderr, "zem-stage: %s: not a stage folder (no Map005.csv)\n", QuotePath(folderGiven).c_str());
        return 2;
    }
    const TitlePlace place = PlaceOnTitle(folder);
    if (place.index < 0) {
        std::fprintf(stderr, "zem-stage: %s: the title would not list it (see the messages above)\n",
                     QuotePath(folderGiven).c_str());
        return 2;
    }
    const std::clock_t began = std::clock();
    const SolveResult result = SolveStage(place.stages, place.index, place.openStages);
    // std::clock measures the process's CPU time, not wall time, and that is what the last line
    // reports.
    const double seconds = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    if (!result.cleared) {
        std::fprintf(stderr, "zem-stage: %s: stuck at column %d (frame %ld of play): no route to the goal found\n",
                     QuotePath(folderGiven).c_str(), result.furthestColumn, result.furthestFrame);
        return 1;
    }
    std::string text;
    std::string problem;
    // When Record fails, `problem` stays empty and the message ends right after "the route".
    if (!Record(place, result.frames, text) || !platform::WriteFileAtomically(out, text, problem)) {
        std::fprintf(stderr, "zem-stage: %s: cannot write the route%s%s\n", QuotePath(out).c_str(),
                     problem.empty() ? "" : ": ", problem.c_str());
        return 1;
    }
    const RouteFigures& f = result.figures;
    std::printf("%s: a route to the goal in %ld frames of play (%.1f s), %ld frames from the title%s\n",
                QuotePath(out).c_str(), f.playFrames, static_cast<double>(f.playFrames) / 60.0,
                static_cast<long>(result.frames.size()), result.heartLost ? "; it loses a heart" : "");
    std::printf("score %d of %d (%.0f %%); off the ground %ld frames (%.1f %%), longest %ld; ground out of view "
                "%ld frames, longest %ld\n",
                f.score, f.scoreTotal, Share(f.score, f.scoreTotal), f.airborneFrames, Share(f.airborneFrames, f.playFrames),
                f.longestAirborne, f.groundOutOfView, f.longestOutOfView);
    std::printf("searched %ld frames in %ld moves, %.1f s of CPU\n", result.framesPlayed, result.candidates, seconds);
    return 0;
}
