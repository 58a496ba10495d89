/*
 * Runs the game's frames and keeps the state that outlives a scene. RunFrame paces, clears and
 * draws around Step, which numbers the frame, stores its input, updates the scene manager and
 * drops sounds that have played out. The run's values can be copied out and back as a snapshot
 * (SaveRun/RestoreRun) or seeded for a play-test, which also holds the clock reading Now returns.
 * Settings carry two flags and a revision count, so that SaveSettings writes only new changes and
 * retries a failed write only after another change.
 */
#include "app/GameFrame.h"

#include <cstdio>

#include "app/PictureDensity.h"
#include "app/Quote.h"

CGameFrameConstruct::CGameFrameConstruct(const platform::Platform& platform) : mPlatform(platform) {}

CGameFrameConstruct::~CGameFrameConstruct()
{
    // Scenes are released before the kept sounds are cleared, so a sound handed over while a scene
    // is released is freed as well.
    mSceneManager.Release();
    mFinishingSounds.clear();
}

void CGameFrameConstruct::Init()
{
    mFrameTimer.SetClock(mPlatform.clock);
}

void CGameFrameConstruct::Start(SceneFactory factory, StageProver* prover)
{
    mpProver = prover;
    mInput = FrameInput::Read(mPlatform.keyboard); // what the first scene finds held as it starts
    mSceneManager.SetFactory(std::move(factory));
    mSceneManager.Start(this);
}

void CGameFrameConstruct::SetStages(std::vector<StageDescription> stages)
{
    // An empty list still gets the first stage, so that index 0 exists for ChooseStage.
    if (stages.empty()) stages.push_back(FirstStage());
    mStages = std::move(stages);
    ChooseStage(0);
}

void CGameFrameConstruct::ChooseStage(int index)
{
    // An index out of range is ignored and the stage chosen before stays.
    if (index < 0 || index >= static_cast<int>(mStages.size())) return;
    mStageIndex = index;
    mStage = mStages[static_cast<size_t>(index)];
}

// Full screen is not applied here: at start the command line may have chosen otherwise for this
// run, and the options switch it themselves.
void CGameFrameConstruct::SetSettings(const Settings& settings)
{
    // The flags and the revision move only on a real change, but volumes and bindings are applied
    // on every call.
    if (!(settings == mSettings)) {
        mSettingsChanged = mSettingsUnsaved = true;
        ++mSettingsRevision;
    }
    mSettings = settings;
    if (mPlatform.audio != nullptr) {
        mPlatform.audio->SetVolumes(VolumeGain(settings.musicVolume), VolumeGain(settings.effectsVolume));
    }
    if (mPlatform.controls != nullptr) mPlatform.controls->SetInputMap(ToInputMap(settings.bindings));
}

void CGameFrameConstruct::StartSettings(const Settings& settings, const CSettingsFile* file, bool kept)
{
    SetSettings(settings);
    mpSettingsFile = file;
    // SetSettings may have marked a change; the settings a run starts with count as unchanged, and
    // as unsaved only when the file could not take them.
    mSettingsChanged = false;
    mSettingsUnsaved = !kept;
}

bool CGameFrameConstruct::SaveSettings()
{
    // No file, or nothing unsaved: true. Unsaved but unchanged since the last failed write: false,
    // and no retry. Otherwise the change flag is cleared before the write, so a failed write is
    // not tried again until the settings change.
    if (mpSettingsFile == nullptr || !mSettingsUnsaved) return true;
    if (!mSettingsChanged) return false; // the failed write was said; nothing new to try
    mSettingsChanged = false;
    if (!mpSettingsFile->Save(mSettings)) return false;
    mSettingsUnsaved = false;
    return true;
}

uint32_t CGameFrameConstruct::Now()
{
    // During a play-test the held reading stands in for the clock; a seed hook may then replace
    // either, keyed by the frame number.
    const uint32_t now = mHeldClockReading ? *mHeldClockReading : mPlatform.clock->Now();
    return mpSeedClockHook != nullptr ? mpSeedClockHook->Read(mFrameNumber, now) : now;
}

void CGameFrameConstruct::RunFrame()
{
    RunFrame(FrameInput::Read(mPlatform.keyboard));
}

void CGameFrameConstruct::RunFrame(const FrameInput& input)
{
    mFrameTimer.BeginFrame();
    mPlatform.device->Clear(kClearColor);
    Step(input);
    mPlatform.device->BeginScene();
    mPlatform.sprite->Begin();
    mSceneManager.Draw(mPlatform.sprite, mPlatform.device);
    mPlatform.sprite->End();
    mPlatform.device->EndScene();
    mPlatform.device->Present();
    mFrameTimer.EndFrame();
}

void CGameFrameConstruct::SaveRun(RunState& state) const
{
    state.frameNumber = mFrameNumber;
    state.latch = mTapLatch;
    state.random = mRandom;
    state.score = mScore;
    state.scoreTotal = mScoreTotal;
    state.respawnPos = mRespawnPos;
    state.retry = mRetry;
    state.progress = mRun;
    // Ghost path, shown flag and run progress travel together so a restored snapshot races the
    // same path.
    state.path = mGhostRace.Run(); // copied into the storage it already has
    state.ghostShown = mGhostRace.Shown();
}

void CGameFrameConstruct::RestoreRun(const RunState& state)
{
    mFrameNumber = state.frameNumber;
    mTapLatch = state.latch;
    mRandom = state.random;
    mScore = state.score;
    mScoreTotal = state.scoreTotal;
    mRespawnPos = state.respawnPos;
    mRetry = state.retry;
    mRun = state.progress;
    mGhostRace.RestoreRunPath(state.path);
    // Toggle only flips the ghost's visibility, so it is called just when the restored flag
    // differs.
    if (mGhostRace.Shown() != state.ghostShown) mGhostRace.Toggle();
}

PlayTestStart CGameFrameConstruct::RunForStage() const
{
    PlayTestStart start;
    start.random = mRandom;
    start.latch = mTapLatch;
    start.score = mScore;
    start.scoreTotal = mScoreTotal;
    start.respawnPos = mRespawnPos;
    start.clockReading = mHeldClockReading ? *mHeldClockReading : mPlatform.clock->Now();
    return start;
}

void CGameFrameConstruct::StartPlayTest(const PlayTestStart& start)
{
    mRandom = start.random;
    mTapLatch = start.latch;
    mScore = start.score;
    mScoreTotal = start.scoreTotal;
    mRespawnPos = start.respawnPos;
    // The retry flag is cleared, not copied from the start, since PlayTestStart carries none.
    mRetry = false; // the stage starts afresh, as from the title
    mHeldClockReading = start.clockReading;
}

void CGameFrameConstruct::Step(const FrameInput& input)
{
    // Numbered before the scene updates, so the first Step runs as frame 1.
    ++mFrameNumber;
    mInput = input;
    mSceneManager.Update();
    // Finished sounds are dropped after the update, which may have handed over new ones.
    std::erase_if(mFinishingSounds, [](const auto& sound) { return !sound->IsPlaying(); });
}

void CGameFrameConstruct::LetSoundFinish(std::unique_ptr<platform::SoundBuffer> sound)
{
    // A sound that is not playing is not kept; it is destroyed when this call returns.
    if (sound && sound->IsPlaying()) mFinishingSounds.push_back(std::move(sound));
}

int CGameFrameConstruct::LoadTexture(std::unique_ptr<platform::Texture>& out, const std::string& path, unsigned,
                                     unsigned, uint32_t)
{
    std::string error;
    out = mPlatform.device->LoadTexture(path, error);
    if (!out) {
        std::fprintf(stderr, "zem: %s: cannot load image: %s\n", QuotePath(path).c_str(), error.c_str());
        return -1;
    }
    // Loaded from a damaged file: what was wrong with it.
    if (!error.empty()) std::fprintf(stderr, "zem: %s: %s\n", QuotePath(path).c_str(), error.c_str());
    // Width, height and colour key are unused; the density comes from the path and the loaded
    // size.
    out->SetDensity(PictureDensity(path, out->Width(), out->Height()));
    return 0;
}
