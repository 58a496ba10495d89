// zem-headless: the real game for a fixed number of frames, without a visible window and
// without waiting: scripted keys, a virtual clock, an offscreen renderer (or none).
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/ClockReplay.h"
#include "app/DataStamp.h"
#include "app/GameFrame.h"
#include "app/KeyTimeline.h"
#include "app/Quote.h"
#include "app/SettingsFile.h"
#include "app/TraceWriter.h"
#include "platform/HeadlessDevice.h"
#include "platform/HeadlessWindow.h"
#include "platform/RecordingAudio.h"
#include "platform/RecordingSprite.h"
#include "platform/RegularFile.h"
#include "platform/ScriptedControls.h"
#include "platform/ScriptedKeyboard.h"
#include "platform/SdlSystem.h"
#include "platform/VirtualClock.h"
#include "scenes/SceneFactory.h"
#include "solver/RunnerProver.h"

namespace {

// About 19 days of play at 60 frames a second.
constexpr long kMaxFrames = 100'000'000;
// The highest stage number --stage takes.
constexpr long kMostStages = 1000;
// How much of an option's value a message quotes.
constexpr size_t kOptionShown = 64;

// Everything the command line sets; ParseOptions fills it, and main later rewrites frames and
// stage when a recording or a proof asks for it.
struct Options {
    std::string dir;
    // 600 frames by default; framesGiven records an explicit --frames so that a recording's escape
    // frame does not replace it.
    long frames = 600;
    bool framesGiven = false;
    std::string bestFile;
    std::string settingsFile;
    std::string keysFile;
    std::string traceFile;
    // Frame to PNG file; a multimap so one frame may have several files, and ordered by frame so
    // rbegin gives the last shot.
    std::multimap<long, std::string> shots;
    bool noRender = false;
    long stage = 0;          // 1-based; 0: the title's own choice
    std::string stagesDir;   // a player's stages, listed after the game's own
};

void Usage()
{
    std::fprintf(stderr, "usage: zem-headless [--dir DIR] [--frames N] [--keys FILE] [--trace FILE]\n"
                         "                    [--shot FRAME:FILE.png]... [--no-render] [--best FILE]\n"
                         "                    [--stage N] [--stages DIR] [--settings FILE]\n");
}

// Walks argv once; a bad option prints its reason and returns false, and main then prints the
// usage and exits with 2. Later options replace earlier ones, except --shot, which adds.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read that
        // value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zem-headless: %s needs a value\n", arg.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--dir") {
            if (!value(options.dir)) return false;
        } else if (arg == "--frames") {
            if (!value(text)) return false;
            char* end = nullptr;
            // errno is cleared first so that an ERANGE left by an earlier call is not taken as
            // this call's overflow.
            errno = 0;
            options.frames = std::strtol(text.c_str(), &end, 10);
            options.framesGiven = true;
            // Refuses empty text, trailing characters such as "60x", overflow, and counts outside
            // 0 to kMaxFrames; 0 runs no frames at all.
            if (text.empty() || *end != '\0' || errno == ERANGE || options.frames < 0 || options.frames > kMaxFrames) {
                std::fprintf(stderr, "zem-headless: --frames: %s is not a frame count (0 to %ld)\n",
                             Quote(text, kOptionShown).c_str(), kMaxFrames);
                return false;
            }
        } else if (arg == "--keys") {
            if (!value(options.keysFile)) return false;
        } else if (arg == "--trace") {
            if (!value(options.traceFile)) return false;
        } else if (arg == "--shot") {
            if (!value(text)) return false;
            const auto colon = text.find(':');
            char* end = nullptr;
            errno = 0;
            // The frame must be the whole text before the first colon: "30:a.png" gives frame 30
            // and file "a.png", "30:a:b.png" keeps "a:b.png", while ":a.png", "0:a.png" and "30:"
            // are refused.
            const long frame = colon == std::string::npos ? 0 : std::strtol(text.c_str(), &end, 10);
            if (colon == std::string::npos || end != text.c_str() + colon || errno == ERANGE || frame < 1 ||
                colon + 1 == text.size()) {
                std::fprintf(stderr, "zem-headless: --shot: %s is not FRAME:FILE.png\n",
                             Quote(text, kOptionShown).c_str());
                return false;
            }
            options.shots.emplace(frame, text.substr(colon + 1));
        } else if (arg == "--best") {
            if (!value(options.bestFile)) return false;
        } else if (arg == "--settings") {
            if (!value(options.settingsFile)) return false;
        } else if (arg == "--stage") {
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            options.stage = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || errno == ERANGE || options.stage < 1 || options.stage > kMostStages) {
                std::fprintf(stderr, "zem-headless: --stage: %s is not a stage number (1 to %ld)\n",
                             Quote(text, kOptionShown).c_str(), kMostStages);
                return false;
            }
        } else if (arg == "--stages") {
            if (!value(options.stagesDir)) return false;
        } else if (arg == "--no-render") {
            options.noRender = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            // --help ends the program at once with status 0, whatever options follow it.
            std::exit(0);
        } else {
            std::fprintf(stderr, "zem-headless: unknown option %s\n", Quote(arg, kOptionShown).c_str());
            return false;
        }
    }
    return true;
}

// Paths given on the command line stay relative to where the runner was started.
std::string Absolute(const std::string& path, const std::string& startDir)
{
    // An empty path or one starting with '/' is kept as it is; "keys.txt" started from /work/run
    // becomes /work/run/keys.txt.
    if (path.empty() || path[0] == '/') return path;
    return startDir + "/" + path;
}

// False when the line could not be written.
bool WriteTraceLine(std::FILE* out, long frame, platform::VirtualClock& clock, CGameFrameConstruct& game,
                    platform::RecordingAudio& audio)
{
    // Builds one trace record for the frame: clock reading, scene, score, respawn point, retry and
    // the audio operations taken from the recorder, then the scene's own fields, written as a
    // single line.
    CTraceWriter trace;
    trace.Field("frame", static_cast<long long>(frame));
    trace.Field("ms", static_cast<long long>(clock.Now()));
    BaseScene* scene = game.SceneManager().Current();
    trace.Field("scene", scene != nullptr ? scene->TraceName() : "none");
    trace.Field("score", game.mScore);
    trace.Field("scoreTotal", game.mScoreTotal);
    trace.BeginArray("respawn");
    trace.Value(game.mRespawnPos.x);
    trace.Value(game.mRespawnPos.y);
    trace.EndArray();
    trace.Field("retry", game.mRetry);
    trace.BeginArray("sounds");
    for (const auto& op : audio.TakeOperations()) {
        trace.BeginObject();
        trace.Field("file", op.file);
        trace.Field("op", op.op);
        trace.EndObject();
    }
    trace.EndArray();
    if (scene != nullptr) scene->WriteTrace(trace);
    std::string line = trace.Finish();
    line += '\n';
    // A short write counts as failure; the caller then reports errno.
    return std::fwrite(line.data(), 1, line.size(), out) == line.size();
}

// Further shots of one frame are copies of the first.
bool CopyFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    // overwrite_existing lets a copied shot replace a file left by an earlier run.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    // Two shots into one file: the second would silently replace the first.
    std::set<std::string> shotFiles;
    for (const auto& [frame, file] : options.shots) {
        if (!shotFiles.insert(file).second) {
            std::fprintf(stderr, "zem-headless: --shot: %s is named twice\n", QuotePath(file).c_str());
            return 2;
        }
    }
    // With --no-render there is no SDL system, and the frame loop reaches system->Device() for
    // every shot frame, so shots are refused before anything starts.
    if (options.noRender && !options.shots.empty()) {
        std::fprintf(stderr, "zem-headless: --shot needs rendering; drop --no-render\n");
        return 2;
    }
    // Only the last shot, the largest key, needs checking against --frames.
    if (!options.shots.empty() && options.shots.rbegin()->first > options.frames) {
        std::fprintf(stderr, "zem-headless: --shot: frame %ld is beyond --frames %ld\n", options.shots.rbegin()->first,
                     options.frames);
        return 2;
    }

    char startBuffer[4096] = {};
    // The start directory is read before --dir changes it, so every command-line path can be made
    // absolute first; when getcwd fails, "." stands in.
    const std::string startDir = getcwd(startBuffer, sizeof(startBuffer)) != nullptr ? startBuffer : ".";

    KeyTimeline timeline;
    if (!options.keysFile.empty()) {
        const std::string keysPath = Absolute(options.keysFile, startDir);
        std::string problem;
        std::ifstream keys;
        // Only a regular file is opened; otherwise problem says why and is added to the message.
        if (platform::IsRegularFile(keysPath, problem)) keys.open(keysPath);
        if (!keys.is_open() || !keys) {
            std::fprintf(stderr, "zem-headless: %s: cannot open the key timeline%s%s\n",
                         QuotePath(options.keysFile).c_str(), problem.empty() ? "" : ": ", problem.c_str());
            return 2;
        }
        std::string error;
        if (!timeline.Parse(keys, options.keysFile, error)) {
            std::fprintf(stderr, "zem-headless: %s\n", error.c_str());
            return 2;
        }
    }

    std::FILE* traceOut = nullptr;
    if (!options.traceFile.empty()) {
        traceOut = std::fopen(Absolute(options.traceFile, startDir).c_str(), "w");
        if (traceOut == nullptr) {
            std::fprintf(stderr, "zem-headless: %s: cannot write the trace\n", QuotePath(options.traceFile).c_str());
            return 2;
        }
    }
    std::multimap<long, std::string> shots;
    for (const auto& [frame, file] : options.shots) shots.emplace(frame, Absolute(file, startDir));

    // The directory changes only after every command-line path has been made absolute or opened.
    if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) {
        std::fprintf(stderr, "zem-headless: %s: cannot enter the directory\n", QuotePath(options.dir).c_str());
        return 2;
    }

    // The game's own stages and any the player made.
    std::vector<StageDescription> stages = GameStages();
    if (!options.stagesDir.empty()) {
        for (auto& stage : PlayerStages(Absolute(options.stagesDir, startDir))) stages.push_back(std::move(stage));
    }

    // A recorded run: the same game data and the same stages of the player's own (none unless the
    // recording names them), the recorded clock readings, and (unless --frames says otherwise) up
    // to the recording's end.
    std::optional<CClockReplay> clockReplay;
    if (!timeline.StageStamp().empty()) {
        // An author's proof: tied to its one stage alone, which the title starts on (--stage N, or
        // the stage listed whose stamp it names), whatever else the game data and the title hold.
        const std::string& stamp = timeline.StageStamp();
        // A stage number beyond the list is not checked here; the check after SetStages reports it
        // with the stage count.
        if (options.stage > 0 && options.stage <= static_cast<long>(stages.size())) {
            const std::string problem = ProofStageProblem(stamp, stages[static_cast<size_t>(options.stage - 1)]);
            if (!problem.empty()) {
                std::fprintf(stderr, "zem-headless: %s: stage %ld: %s; not replayed\n",
                             QuotePath(options.keysFile).c_str(), options.stage, problem.c_str());
                return 2;
            }
        } else if (options.stage == 0) {
            const auto proved = std::find_if(stages.begin(), stages.end(), [&](const StageDescription& stage) {
                return ProofStageStamp(stage) == stamp;
            });
            if (proved == stages.end()) {
                std::fprintf(stderr,
                             "zem-headless: %s: a proof of a stage the title does not list (stamp %s); not replayed\n",
                             QuotePath(options.keysFile).c_str(), Quote(stamp, kOptionShown).c_str());
                return 2;
            }
            // The matching stage's 1-based position becomes the stage, as if given: a stamp
            // matching the third listed stage gives stage 3.
            options.stage = static_cast<long>(proved - stages.begin()) + 1;
        }
        // The clock readings move out of the timeline into the replay, which is later handed to
        // the game as its seed clock hook.
        clockReplay.emplace(timeline.TakeClockReadings(), options.keysFile);
        // An escape frame of 0 leaves the frame count unchanged.
        if (!options.framesGiven && timeline.EscapeFrame() != 0) options.frames = timeline.EscapeFrame();
    } else if (!timeline.DataStamp().empty()) {
        // A plain recording is checked against the game data and the player's stages it names; a
        // timeline with neither stamp gets no clock replay.
        const std::string problem = RecordedDataProblem(timeline.DataStamp(), timeline.StagesStamp(), stages);
        if (!problem.empty()) {
            std::fprintf(stderr, "zem-headless: %s: %s; not replayed\n", QuotePath(options.keysFile).c_str(),
                         problem.c_str());
            return 2;
        }
        clockReplay.emplace(timeline.TakeClockReadings(), options.keysFile);
        if (!options.framesGiven && timeline.EscapeFrame() != 0) options.frames = timeline.EscapeFrame();
    }
    // The user's own best results are never touched unless a file is named.
    std::optional<CBestResultsFile> bests;
    if (!options.bestFile.empty()) {
        bests.emplace(Absolute(options.bestFile, startDir));
        bests->Load();
    }

    // Nor the user's own settings: the defaults, or a file named here, which the options change.
    Settings settings;
    std::optional<CSettingsFile> settingsFile;
    if (!options.settingsFile.empty()) {
        settingsFile.emplace(Absolute(options.settingsFile, startDir));
        settingsFile->Load(settings);
    }

    platform::ScriptedKeyboard keyboard;
    platform::ScriptedControls controls;
    platform::VirtualClock clock;
    platform::RecordingAudio audio;
    platform::HeadlessWindow window(keyboard, &controls);

    std::unique_ptr<platform::SdlSystem> system;
    std::unique_ptr<platform::HeadlessDevice> headlessDevice;
    std::unique_ptr<platform::RecordingSprite> recordingSprite;
    platform::Platform services;
    services.window = &window;
    services.keyboard = &keyboard;
    services.clock = &clock;
    services.audio = &audio;
    services.controls = &controls;
    // No rendering: a device without SDL and a sprite recorder that keeps no draws, while system
    // stays null.
    if (options.noRender) {
        headlessDevice = std::make_unique<platform::HeadlessDevice>();
        recordingSprite = std::make_unique<platform::RecordingSprite>(*headlessDevice);
        recordingSprite->SetKeepDraws(false);
        services.device = headlessDevice.get();
        services.sprite = recordingSprite.get();
    } else {
        // The final 0 keeps any video driver already set in the environment; the signal setting is
        // forced with 1.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Nothing here polls SDL's events, so SDL must leave SIGINT and SIGTERM to their usual end.
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        platform::StartupFailure failure = platform::StartupFailure::None;
        std::string detail;
        platform::SdlOptions sdl;
        sdl.fullscreen = platform::FullscreenChoice::Windowed;
        sdl.controllers = false;
        sdl.hidden = true;
        system = platform::SdlSystem::Create(sdl, failure, detail);
        if (!system) {
            std::fprintf(stderr, "zem-headless: cannot start the offscreen renderer: %s\n", detail.c_str());
            return 1;
        }
        services.device = &system->Device();
        services.sprite = &system->Sprite();
    }

    // Init comes before settings, hooks and stages are handed over; the stage list is moved into
    // the game, so its count is read back from game->Stages().
    auto game = std::make_unique<CGameFrameConstruct>(services);
    game->Init();
    game->StartSettings(settings, settingsFile ? &*settingsFile : nullptr);
    if (clockReplay) game->SetSeedClockHook(&*clockReplay);
    if (bests) game->SetBestResults(&*bests);
    game->SetStages(std::move(stages));
    if (!options.stagesDir.empty()) game->SetPlayerStagesFolder(Absolute(options.stagesDir, startDir));
    // Checked only now, since the full list of game and player stages is known only after
    // SetStages.
    if (options.stage > static_cast<long>(game->Stages().size())) {
        std::fprintf(stderr, "zem-headless: --stage %ld: there are %zu stages\n", options.stage, game->Stages().size());
        return 2;
    }
    // A recorded run opens what it had open; a stage named here is chosen and open.
    if (timeline.OpenStages() > 0) game->OpenStagesUpTo(timeline.OpenStages() - 1);
    if (options.stage > 0) {
        game->ChooseStage(static_cast<int>(options.stage - 1));
        // Opening never goes back: the later of the opened index and the chosen stage is kept, so
        // --stage 5 with stages open up to index 7 leaves 7.
        game->OpenStagesUpTo(std::max(game->StagesOpenUpTo(), static_cast<int>(options.stage - 1)));
    }
    CRunnerProver prover;
    game->Start(CreateScene, &prover);
    int status = 0;
    long framesRun = 0;
    // Runs until --frames, a failure or the window asking to stop; frames count from 1 to match
    // the timeline and --shot.
    for (long frame = 1; frame <= options.frames && status == 0; ++frame) {
        // Every key is released each frame and the timeline's keys for that frame pressed again,
        // so a held key must be listed on each frame it is held.
        keyboard.ReleaseAll();
        for (int vk : timeline.KeysAt(frame)) keyboard.Press(vk);
        // When PumpEvents reports an end, the loop stops before this frame runs, and framesRun
        // keeps the last frame that ran.
        if (!window.PumpEvents()) break;
        framesRun = frame;
        const auto [first, last] = shots.equal_range(frame);
        // Only the first file of a frame is captured by the device; the others are copied from it
        // once the frame is finished.
        if (first != last) system->Device().RequestCapture(first->second);
        game->RunFrame();
        if (system) system->Device().FinishFrame();
        for (auto it = first; it != last && status == 0; ++it) {
            // A failed capture fails every file of that frame; CopyFile runs only from the second
            // file onward.
            if (system->Device().CaptureFailed() || (it != first && !CopyFile(first->second, it->second))) {
                std::fprintf(stderr, "zem-headless: %s: cannot save the frame %ld shot\n",
                             QuotePath(it->second).c_str(), frame);
                status = 1;
            }
        }
        if (traceOut != nullptr && !WriteTraceLine(traceOut, frame, clock, *game, audio)) {
            std::fprintf(stderr, "zem-headless: %s: cannot write the trace (%s)\n",
                         QuotePath(options.traceFile).c_str(), std::strerror(errno));
            status = 1;
        }
    }
    // Settings are saved even after a failure, but a failed save only sets the status when nothing
    // failed before.
    if (!game->SaveSettings() && status == 0) status = 1;
    // The game is destroyed before the trace file is closed and before the SDL system goes out of
    // scope.
    game.reset();
    // A shot frame past framesRun means the loop stopped early and that shot was never taken.
    if (status == 0 && !shots.empty() && shots.rbegin()->first > framesRun) {
        std::fprintf(stderr, "zem-headless: --shot: the game ended after frame %ld, before frame %ld\n", framesRun,
                     shots.rbegin()->first);
        status = 1;
    }
    // fclose flushes the buffered trace lines, so a write failure may show only here.
    if (traceOut != nullptr && std::fclose(traceOut) != 0 && status == 0) {
        std::fprintf(stderr, "zem-headless: %s: cannot write the trace (%s)\n", QuotePath(options.traceFile).c_str(),
                     std::strerror(errno));
        status = 1;
    }
    return status;
}
