#include "solver/StageRunner.h"

#include "platform/Keyboard.h"
#include "scenes/Game.h"
#include "scenes/SceneFactory.h"

CStageRunner::CStageRunner(std::vector<StageDescription> stages, int stageIndex, int openStages,
                           SeedClockHook* clockHook, TitleStart start)
    : mStageIndex(stageIndex), mTitleStart(start)
{
    mPlatform.sprite.SetKeepDraws(false);
    mPlatform.audio.SetKeepOperations(false);
    mpFrame = std::make_unique<CGameFrameConstruct>(mPlatform.Services());
    mpFrame->Init();
    mpFrame->SetStages(std::move(stages));
    mpFrame->OpenStagesUpTo(std::max(openStages, 1) - 1);
    if (start == TitleStart::StageChosen) {
        // As zem-headless --stage N: the stage chosen and open as the title starts.
        mpFrame->ChooseStage(stageIndex);
        mpFrame->OpenStagesUpTo(std::max(mpFrame->StagesOpenUpTo(), stageIndex));
    }
    mpFrame->SetSeedClockHook(clockHook);
    // The run is taken as the stage scene is made: the title has let it go, the stage not yet
    // started (its jumping enemies seed the sequence as it starts).
    mpFrame->Start([this](SceneId id, CGameFrameConstruct* frame) {
        if (id == SCENE_GAME && !mRunForStage) mRunForStage = frame->RunForStage();
        return CreateScene(id, frame);
    });
}

CStageRunner::~CStageRunner() = default;

std::vector<FrameInput> CStageRunner::TitleFrames() const
{
    FrameInput none;
    FrameInput right;
    right.Hold(platform::VK_RIGHT);
    FrameInput enter;
    enter.Hold(platform::VK_RETURN);
    std::vector<FrameInput> frames{none};
    if (mTitleStart == TitleStart::StageChosen) {
        frames.push_back(enter);
        frames.push_back(none);
        return frames;
    }
    // The choice starts on the first stage; Right moves it to the next open one (a player's
    // stage always is, one of the game's when the recording opened it), a closed one is passed.
    int rights = 0;
    for (int i = 1; i <= mStageIndex; ++i) {
        const StageDescription& stage = mpFrame->Stages()[static_cast<size_t>(i)];
        if (!stage.ownStage || i <= mpFrame->StagesOpenUpTo()) ++rights;
    }
    for (int i = 0; i < rights; ++i) {
        frames.push_back(right);
        frames.push_back(none);
    }
    frames.push_back(enter);
    frames.push_back(none);
    return frames;
}

std::vector<FrameInput> CStageRunner::FramesBeforeStage() const
{
    std::vector<FrameInput> frames = TitleFrames();
    frames.pop_back(); // the stage's own first frame
    return frames;
}

void CStageRunner::PlayFrame(const FrameInput& input)
{
    mPlatform.keyboard.ReleaseAll();
    for (int vk = 0; vk < FrameInput::kKeyCount; ++vk) {
        if (input.Held(vk)) mPlatform.keyboard.Press(vk);
    }
    Step(input);
}

void CStageRunner::Step(const FrameInput& input)
{
    mpFrame->Step(input);
    ++mFrames;
}

CGame* CStageRunner::Stage() const
{
    return dynamic_cast<CGame*>(mpFrame->SceneManager().Current());
}
