#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "app/FrameInput.h"
#include "app/GameFrame.h"
#include "app/StageDescription.h"
#include "platform/HeadlessPlatform.h"

class CGame;

// The game on silent, undrawn services, played frame by frame with inputs given as values: what
// the solver searches with and what plays its routes and the authors' proofs back. It starts at
// the title with the stages listed and opened as a recording of it says, and chooses its stage
// there as a player does (Right once per open stage before it, then Enter), or, for a proof,
// finds it already chosen as `zem-headless --stage N` does and only presses Enter.
class CStageRunner {
public:
    enum class TitleStart { ChooseWithKeys, StageChosen };

    // `stages` as the title lists them; `stageIndex` the one to play; `openStages` how many of
    // the game's own stages are open (a recording's "open" line); `clockHook` sees the clock
    // readings from the first (a recorder).
    CStageRunner(std::vector<StageDescription> stages, int stageIndex, int openStages,
                 SeedClockHook* clockHook = nullptr, TitleStart start = TitleStart::ChooseWithKeys);
    ~CStageRunner();
    CStageRunner(const CStageRunner&) = delete;
    CStageRunner& operator=(const CStageRunner&) = delete;

    // The frames from the title to the chosen stage's first frame.
    std::vector<FrameInput> TitleFrames() const;
    // The title's frames up to the one whose Enter starts the stage: the stage's first frame
    // comes next. A proof's frames begin with these.
    std::vector<FrameInput> FramesBeforeStage() const;
    // Plays one frame; frames played count from 1.
    void Step(const FrameInput& input);
    // Plays one frame as a replay does: its keys are on the keyboard too, where the window finds
    // the loss of its focus.
    void PlayFrame(const FrameInput& input);
    // The run as the title handed it to the first stage made; nothing before one is made.
    const std::optional<PlayTestStart>& RunForStage() const { return mRunForStage; }
    long FramesPlayed() const { return mFrames; }

    // The stage being played, or null on any other screen.
    CGame* Stage() const;
    CGameFrameConstruct& Frame() { return *mpFrame; }

private:
    platform::HeadlessPlatform mPlatform;
    std::unique_ptr<CGameFrameConstruct> mpFrame;
    int mStageIndex = 0;
    TitleStart mTitleStart = TitleStart::ChooseWithKeys;
    long mFrames = 0;
    std::optional<PlayTestStart> mRunForStage;
};
