#include "scenes/Title.h"

#include <cmath>

#include "app/AssetFiles.h"

#include "app/Drawing.h"
#include "app/GameFrame.h"
#include "app/KeyPlate.h"
#include "app/Random.h"
#include "app/ScreenColours.h"
#include "app/Sound.h"
#include "app/TextDrawing.h"
#include "app/TitleGuide.h"
#include "app/TraceWriter.h"
#include "app/TypeScale.h"
#include "map/StageFiles.h"
#include "platform/Keyboard.h"
#include "scenes/BestResultsPanel.h"

namespace {

using screencolours::kWhite;
constexpr platform::Vec3 kNoCenter{};

platform::Color WhiteWithAlpha(int alpha)
{
    return platform::MakeArgb(static_cast<uint32_t>(alpha), 255, 255, 255);
}

// A share of the random generator's range, worked out in double precision.
double RandUnit(RandomSequence& random)
{
    return random.Next() / static_cast<double>(kRandMax);
}

} // namespace

CTitle::CTitle(CGameFrameConstruct* frame)
    : BaseScene(frame), mOptions(frame),
      mPressPrompt({{.keys = {Action::Start}, .words = TextId::PlatePress, .wordsFirst = true}}),
      mKeysPrompt({{.keys = {Action::WalkLeft, Action::WalkRight}, .words = TextId::PlateWalk, .arrows = true},
                   {.keys = {Action::Jump}, .words = TextId::PlateJump, .arrows = true},
                   {.keys = {Action::Bubble}, .words = TextId::PlateBubble, .arrows = true},
                   {.keys = {Action::Form}, .words = TextId::PlateForm, .arrows = true},
                   {.keys = {Action::Options}, .words = TextId::PlateOptions, .arrows = true}}),
      mResources(frame)
{
}

void CTitle::Init()
{
    mpFrame->Campaign().Clear(); // a campaign runs from here
    mpFrame->Random().Seed(mpFrame->Now());

    auto load = [this](const char* path) { return mResources.LoadTexture(path); };
    mpBackTexture = load(files::kLowerBackground);
    mpPlayerTexture = load(files::kPlayerSheet);
    mpChipTexture = load(files::kTitleChips);
    mpLogoTexture = load(files::kLogo);
    mpGuideTexture = load(files::kInstruction);
    mpBubbleTexture = load(files::kTitleBubble);
    mpBubbleAlphaTexture = load(files::kTitleBubbleAlpha);
    mpParticleTexture = load(files::kHealBubble);
    mpParticleAlphaTexture = load(files::kHealBubbleAlpha);

    mpClickSound = mResources.LoadSound(files::kSndClick);
    Disable3D(mpClickSound);
    mpTitleMusic = mResources.LoadMusic(files::kTitleMusic);
    Disable3D(mpTitleMusic);

    if (mpFrame->BestResults() != nullptr) {
        mpLabelTexture = load(files::kLabels);
        mpDigitTexture = load(files::kDigits);
    }
    mPicker.Init(&mpFrame->Stages(), mpFrame->BestResults(), mpFrame->StageIndex(), mpFrame->StagesOpenUpTo());
    mPicker.SetTexts(&mpFrame->Texts());
    // The picker's plate and the editor's key are lettered on the run.
    mpFontTexture = load(files::kFont);
    mpPlateTexture = mpLabelTexture != nullptr ? mpLabelTexture : load(files::kLabels);

    LoadTitleMap();
    if (GuideShowsBoundKeys()) LoadLettering();
    mMenu.Open(mpFrame->Input(), 0);
    mEditKey.Prime(mpFrame->Input());

    for (int r = 0; r < kTitleMapRows; ++r) {
        for (int c = 0; c < kTitleMapCols; ++c) {
            mTileX[r][c] = kCellSize * static_cast<float>(c);
            mTileY[r][c] = kCellSize * static_cast<float>(r);
        }
    }

    mGuideAlpha = 200;
    mBobSpeed = 3.0f;
    mLogo.mPos = {200.0f, 0.0f};
    mGuide.mPos = {200.0f, 400.0f};
    mBubble.mPos = {550.0f, 50.0f};
    mBubbleOverlay.mPos = mBubble.mPos;

    LoopSound(mpTitleMusic);
    // The particles get their first values on the first update (their life is 0).
}

void CTitle::LoadTitleMap()
{
    LoadTitleMapFile(files::kTitleMap, mTitleMap);
}

SceneId CTitle::Update()
{
    ++mCount;

    // The instruction fades from 199 to 100, then jumps back to 249: a 150-frame cycle.
    --mGuideAlpha;
    if (mGuideAlpha < 100) mGuideAlpha += 150;

    SceneId result = SCENE_NONE;
    if (mOptions.IsOpen()) {
        mOptions.Update();
        // The picker's keys are tested as ever, so a press made in the options is not the picker's.
        mpFrame->Pressed(platform::VK_LEFT);
        mpFrame->Pressed(platform::VK_RIGHT);
        if (!mOptions.IsOpen()) {
            mMenu.Prime(mpFrame->Input());
            mEnterFromOptions = true;
            if (GuideShowsBoundKeys()) LoadLettering();
        }
    } else {
        const bool optionsAsked = mMenu.Update(mpFrame->Input()).Has(ui::MenuAsk::Select);
        if (!mpFrame->Input().Held(platform::VK_RETURN)) mEnterFromOptions = false;
        mPicker.Update(mpFrame->Input(), mpFrame->Latch());
        mEditKey.Update(mpFrame->Input());
        if (mEditKey.Pressed(platform::EditorLetter('E'))) {
            // The editor, on the stage chosen.
            PlaySound(mpClickSound);
            mpFrame->mEditStage = mPicker.Choice();
            result = SCENE_EDITOR;
        } else if (mpFrame->Input().Held(platform::VK_RETURN) && !mEnterFromOptions) {
            PlaySound(mpClickSound);
            mpFrame->ChooseStage(mPicker.Choice());
            result = SCENE_GAME;
        } else if (optionsAsked) {
            mOptions.Open();
        }
    }

    // Each tile wraps on its own, so once tiles have wrapped the columns drift out of step.
    for (int r = 0; r < kTitleMapRows; ++r) {
        for (int c = 0; c < kTitleMapCols; ++c) {
            mTileX[r][c] -= 4.0f;
            if (mTileX[r][c] < -40.0f) mTileX[r][c] = 1280.0f;
            mTileMatrix[r][c] = platform::Matrix::Translation(mTileX[r][c], mTileY[r][c], 0.0f);
        }
    }

    // A running sum of a sine: the bubble bobs between y = 50 and about 88 every 120 frames.
    mBubble.mPos.y += std::sin(static_cast<float>(mCount) * mBobSpeed * kDegToRad);
    mBubbleOverlay.mPos.y += std::sin(static_cast<float>(mCount) * mBobSpeed * kDegToRad);

    for (CPlacement* placement : {&mLogo, &mGuide, &mBubble, &mBubbleOverlay}) {
        placement->mMatrix = platform::Matrix::Translation(placement->mPos.x, placement->mPos.y, 0.0f);
    }

    for (CParticle& particle : mParticles) UpdateParticle(particle);

    return result;
}

void CTitle::UpdateParticle(CParticle& particle)
{
    particle.mX += particle.mVx;
    // Every bubble sways with the same phase.
    particle.mY = particle.mY + particle.mVy + std::sin(static_cast<float>(mCount) * 5.0f * kDegToRad) / 3.0f;
    particle.mScale *= 0.98f;
    --particle.mLife;
    if (particle.mLife < 1) {
        particle.mX = static_cast<float>(mpFrame->Random().Next() % 1280);
        particle.mY = static_cast<float>(mpFrame->Random().Next() % 720);
        particle.mVx = static_cast<float>(RandUnit(mpFrame->Random()) * 8.0 - 4.0);
        particle.mVy = static_cast<float>(RandUnit(mpFrame->Random()) * 2.0 - 1.0);
        particle.mScale = static_cast<float>(RandUnit(mpFrame->Random()) * 2.0 + 1.0);
        particle.mLife = static_cast<int32_t>(RandUnit(mpFrame->Random()) * 50.0 + 100.0);
    }
    particle.mMatrix = platform::Matrix::Scaling(particle.mScale, particle.mScale, 0.0f) *
                       platform::Matrix::Translation(particle.mX, particle.mY, 0.0f);
}

namespace {

// The logo's lettering, in two bands: it reaches further left at the foot of its Z.
constexpr ui::Box kLogoUpper = {296.0f, 38.0f, 1089.0f, 280.0f};
constexpr ui::Box kLogoFoot = {254.0f, 280.0f, 1089.0f, 353.0f};
// The bubble's ink over the whole of its bob (its top from y 50 to about 88).
constexpr ui::Box kBubbleSwept = {554.0f, 54.0f, 802.0f, 341.0f};
// The instruction's plate and strip within its picture.
constexpr ui::Box kPressPlate = {127.0f, 40.0f, 773.0f, 160.0f};
constexpr ui::Box kKeysStrip = {20.0f, 180.0f, 880.0f, 280.0f};
constexpr float kBestsLeft = 20.0f;
constexpr float kBestsTop = 20.0f;
// The size the result screen shows them at too.
constexpr float kBestsSize = typescale::kCaption;
constexpr float kPickerTop = 350.0f;
// The key to the stage editor, small on its plate in the top-right corner, over the sky.
constexpr float kEditorKeyScale = TextScale(typescale::kCaption);
constexpr float kEditorKeyRight = 1260.0f;
constexpr float kEditorKeyTop = 16.0f; // in the top-right corner, clear of the logo

ui::Box Moved(const ui::Box& box, platform::Vec2 by)
{
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

} // namespace

void CTitle::LayOut()
{
    mLayout.Clear();
    mLayout.Backing("background", ui::Box::At(0.0f, 0.0f, 1280.0f, 720.0f));
    mLayout.Picture("logo", kLogoUpper);
    mLayout.Picture("logo's foot", kLogoFoot);
    mLayout.Words("instruction", Moved(kPressPlate, mGuide.mPos));
    mLayout.Words("instruction's keys", Moved(kKeysStrip, mGuide.mPos));
    mLayout.Picture("bubble", kBubbleSwept);
    if (const CBestResultsFile* bests = mpFrame->BestResults()) {
        const std::string& chosen = mpFrame->Stages()[static_cast<size_t>(mPicker.Choice())].id;
        const BestResultsRoom room = BestResultsSize(bests->Results(chosen), {}, kBestsSize);
        mLayout.Words("best results", ui::Box::At(kBestsLeft, kBestsTop - room.above, room.width, room.height));
    }
    if (const platform::Vec2 plate = mPicker.PlateSize(); plate.x > 0.0f)
        mLayout.Words("stage", ui::Box::At(640.0f - plate.x / 2.0f, kPickerTop, plate.x, plate.y));
    const PlateArea editor = EditorKeyArea();
    mLayout.Words("editor's key", ui::Box::At(editor.left, editor.top, editor.width, editor.height));
}

// "E: STAGE EDITOR", the key in gold as every key the screens name.
PlateLine CTitle::EditorKeyLine() const
{
    const std::string text = mpFrame->Texts().Get(TextId::TitleEditor);
    const size_t key = text.find("{}");
    if (key == std::string::npos) return {{text, false}};
    return {{text.substr(0, key), false}, {"E", true}, {text.substr(key + 2), false}};
}

PlateArea CTitle::EditorKeyArea() const
{
    const PlateLine line = EditorKeyLine();
    const PlateArea probe = KeyPlateArea(line, 0.0f, 0.0f, kEditorKeyScale);
    return KeyPlateArea(line, kEditorKeyRight - probe.width / 2.0f, kEditorKeyTop + probe.height / 2.0f, kEditorKeyScale);
}

void CTitle::Draw(platform::Sprite* sprite, platform::Device*)
{
    LayOut();
    DrawSprite(sprite, mpBackTexture, {0, 0, 1280, 720}, kNoCenter, platform::Matrix::Translation(0.0f, 0.0f, 0.0f),
               kWhite);

    const platform::Vec3 particleCenter{40.0f, 40.0f, 0.0f};
    for (const CParticle& particle : mParticles) {
        DrawSprite(sprite, mpParticleAlphaTexture, {0, 0, 80, 80}, particleCenter, particle.mMatrix,
                   WhiteWithAlpha(64));
        DrawSprite(sprite, mpParticleTexture, {0, 0, 80, 80}, particleCenter, particle.mMatrix, WhiteWithAlpha(200));
    }

    DrawSprite(sprite, mpLogoTexture, {0, 0, 900, 400}, kNoCenter, mLogo.mMatrix, kWhite);

    // Ground codes: 1 and 2 are the two chips; 0 and 3 (and anything else) show nothing.
    for (int r = 0; r < kTitleMapRows; ++r) {
        for (int c = 0; c < kTitleMapCols; ++c) {
            platform::Rect chip;
            if (mTitleMap[r][c] == 1) chip = {40, 0, 80, 40};
            else if (mTitleMap[r][c] == 2) chip = {0, 0, 40, 40};
            else continue;
            DrawSprite(sprite, mpChipTexture, chip, kNoCenter, mTileMatrix[r][c], kWhite);
        }
    }

    if (GuideShowsBoundKeys())
        DrawBoundKeys(sprite);
    else
        DrawSprite(sprite, mpGuideTexture, titleguide::kLettered, kNoCenter, mGuide.mMatrix, WhiteWithAlpha(mGuideAlpha));
    DrawSprite(sprite, mpBubbleTexture, {0, 0, 256, 256}, kNoCenter, mBubble.mMatrix, kWhite);
    DrawSprite(sprite, mpBubbleAlphaTexture, {0, 0, 256, 256}, kNoCenter, mBubbleOverlay.mMatrix, WhiteWithAlpha(70));
    if (const CBestResultsFile* bests = mpFrame->BestResults()) {
        const std::string& chosen = mpFrame->Stages()[static_cast<size_t>(mPicker.Choice())].id;
        DrawBestResults(sprite, mpLabelTexture, mpDigitTexture, bests->Results(chosen), {}, kBestsLeft, kBestsTop,
                        kBestsSize);
    }
    mPicker.Draw(sprite, mpFontTexture, mpPlateTexture, 640.0f, kPickerTop);
    if (mpFontTexture != nullptr && mpPlateTexture != nullptr) {
        const PlateArea area = EditorKeyArea();
        DrawKeyPlate(sprite, mpFontTexture, mpPlateTexture, EditorKeyLine(), area.left + area.width / 2.0f,
                     area.top + area.height / 2.0f, kEditorKeyScale);
    }
    mOptions.Draw(sprite);
}

bool CTitle::GuideShowsBoundKeys() const
{
    const Bindings& bindings = mpFrame->PlayerSettings().bindings;
    return mPressPrompt.Rebound(bindings) || mKeysPrompt.Rebound(bindings);
}

void CTitle::LoadLettering()
{
    if (mpFontTexture == nullptr) mpFontTexture = mResources.LoadTexture(files::kFont);
    if (mpDisplayFontTexture == nullptr) mpDisplayFontTexture = mResources.LoadTexture(files::kDisplayFont);
    if (mpPlateTexture == nullptr) mpPlateTexture = mResources.LoadTexture(files::kLabels);
}

// The instruction as the picture has it: its own plates and sparkles, bare, lettered with the keys
// bound now in the picture's places and sizes, blinking alike.
void CTitle::DrawBoundKeys(platform::Sprite* sprite) const
{
    const Bindings& b = mpFrame->PlayerSettings().bindings;
    const CTexts& texts = mpFrame->Texts();
    if (mGuide.mMatrix == platform::Matrix{}) return; // not placed before the first update, as the picture
    DrawSprite(sprite, mpGuideTexture, titleguide::kBare, kNoCenter, mGuide.mMatrix, WhiteWithAlpha(mGuideAlpha));
    auto at = [this](const titleguide::Line& line) {
        return platform::Vec2{mGuide.mPos.x + line.centreX, mGuide.mPos.y + line.centreY};
    };
    const platform::Vec2 press = at(titleguide::kPress);
    DrawKeyLine(sprite, mpDisplayFontTexture, mPressPrompt.Line(b, texts), press.x, press.y, titleguide::kPress.size,
                titleguide::kPress.widest, mGuideAlpha, Face::Display);
    const platform::Vec2 keys = at(titleguide::kKeys);
    DrawKeyLine(sprite, mpFontTexture, mKeysPrompt.Line(b, texts), keys.x, keys.y, titleguide::kKeys.size,
                titleguide::kKeys.widest, mGuideAlpha);
}

void CTitle::Release()
{
    StopSound(mpTitleMusic);
    // The click has only just started when the stage takes over: the frame keeps it until it
    // has been heard rather than cutting it off with the rest of the scene.
    mpFrame->LetSoundFinish(mResources.TakeSound(mpClickSound));
    mpClickSound = mpTitleMusic = nullptr;
    mpBackTexture = mpPlayerTexture = mpLogoTexture = mpGuideTexture = nullptr;
    mpBubbleTexture = mpBubbleAlphaTexture = mpChipTexture = nullptr;
    mpParticleTexture = mpParticleAlphaTexture = nullptr;
    mpLabelTexture = mpDigitTexture = nullptr;
    mpFontTexture = mpPlateTexture = nullptr;
    mOptions.Release();
    mResources.ReleaseAll();
}

// What the title animates, for the headless runner's trace.
void CTitle::WriteTrace(CTraceWriter& trace) const
{
    trace.Field("guideAlpha", mGuideAlpha);
    trace.Field("choice", mPicker.Choice() + 1);
    mOptions.WriteTrace(trace);
}
