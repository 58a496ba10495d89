#include "scenes/GameOver.h"

#include <cmath>
#include <string>

#include "app/AssetFiles.h"
#include "app/Drawing.h"
#include "app/GameFrame.h"
#include "app/KeyPlate.h"
#include "app/ScreenColours.h"
#include "app/Sound.h"
#include "app/TextDrawing.h"
#include "app/TraceWriter.h"
#include "app/TypeScale.h"
#include "platform/Keyboard.h"

namespace {

using screencolours::kWhite;

platform::Matrix Translation(const platform::Vec3& pos)
{
    return platform::Matrix::Translation(pos.x, pos.y, pos.z);
}

// The prompt's picture: 768 x 128, its words kept within it.
constexpr float kPromptWidth = 768.0f;
constexpr float kPromptHeight = 128.0f;
constexpr float kLetteredScale = TextScale(typescale::kLead);
// The figure's picture and how far it bobs above where it starts (a running sum of a sine).
constexpr float kFigureWidth = 90.0f;
constexpr float kFigureHeight = 150.0f;
constexpr float kFigureRise = 39.0f;

} // namespace

// The keys the prompt's picture names: continue, a new game, the title.
CGameOver::CGameOver(CGameFrameConstruct* frame)
    : BaseScene(frame),
      mPrompt({{.keys = {Action::Again}, .words = TextId::PlateContinue},
               {.keys = {Action::Start}, .words = TextId::PlateNewGame},
               {.keys = {Action::Title}, .words = TextId::PlateTitle}}),
      mResources(frame)
{
}

void CGameOver::LayOut()
{
    mLayout.Clear();
    mLayout.Backing("background", ui::Box::At(0.0f, 0.0f, 1280.0f, 720.0f));
    // The letters fall in their columns from above and swing about their rows on their springs,
    // the upper row down to y 263 at most, the lower to y 425.
    for (int i = 0; i < kLetterCount; ++i) {
        const float x = mLetters[i].mPos.x;
        mLayout.Picture("letter " + std::to_string(i), ui::Box{x - 64.0f, -400.0f, x + 64.0f, i < 4 ? 327.0f : 489.0f});
    }
    if (PromptShowsBoundKeys()) {
        const PlateArea plate = KeyPlateArea(mPrompt.Line(mpFrame->PlayerSettings().bindings, mpFrame->Texts()),
                                             mRetryPos.x + kPromptWidth / 2.0f, mRetryPos.y + kPromptHeight / 2.0f,
                                             kLetteredScale);
        mLayout.Words("prompt", ui::Box::At(plate.left, plate.top, plate.width, plate.height));
    } else {
        mLayout.Words("prompt", ui::Box::At(mRetryPos.x, mRetryPos.y, kPromptWidth, kPromptHeight));
    }
    mLayout.Picture("figure", ui::Box{640.0f - kFigureWidth / 2.0f, 450.0f - kFigureRise - kFigureHeight / 2.0f,
                                      640.0f + kFigureWidth / 2.0f, 450.0f + kFigureHeight / 2.0f});
}

void CGameOver::Init()
{
    mpBackTexture = mResources.LoadTexture(files::kDuskBackground);
    mpLetterTexture = mResources.LoadTexture(files::kGameOverLetters);
    mpRetryTexture = mResources.LoadTexture(files::kRetryPrompt);
    mpPlayerTexture = mResources.LoadTexture(files::kGameOverPlayer);
    mpOverMusic = mResources.LoadMusic(files::kGameOverMusic);
    if (PromptShowsBoundKeys()) {
        mpFontTexture = mResources.LoadTexture(files::kFont);
        mpLabelTexture = mResources.LoadTexture(files::kLabels);
    }

    // Two rows of four, both above the screen; the upper row starts higher.
    for (int i = 0; i < kLetterCount; ++i) {
        const int column = i % 4;
        mLetters[i].mPos = {128.0f * static_cast<float>(column + 3) + 70.0f, i < 4 ? -192.0f : -64.0f, 0.0f};
    }

    LoopSound(mpOverMusic);
}

SceneId CGameOver::Update()
{
    // Keys are read as held; G wins over M, and M over Enter.
    SceneId result = SCENE_NONE;
    if (mpFrame->Input().Held(platform::VK_RETURN)) result = SCENE_GAME;
    if (mpFrame->Input().Held(platform::VK_M)) result = SCENE_TITLE;
    if (mpFrame->Input().Held(platform::VK_G)) {
        result = SCENE_GAME;
        mpFrame->mRetry = true;
    }

    ++mCount;
    mBackMatrix = Translation(mBackPos);

    for (int i = 0; i < kLetterCount; ++i) {
        CLetter& letter = mLetters[i];
        letter.mRestHeight = i <= 3 ? 100.0f : 250.0f;
        letter.mAcceleration = -letter.mSpring * (letter.mPos.y - letter.mRestHeight);
        letter.mSpeed = (letter.mSpeed + letter.mAcceleration) * letter.mDamping;
        letter.mPos.y += letter.mSpeed;
        letter.mMatrix = Translation(letter.mPos);
    }

    mRetryMatrix = Translation(mRetryPos);
    // A running sum of a sine: the figure bobs with a period of 120 updates.
    mPlayerPos.y -= std::sin(static_cast<float>(mCount * 3) * kDegToRad);

    return result;
}

void CGameOver::Draw(platform::Sprite* sprite, platform::Device*)
{
    LayOut();
    const platform::Vec3 origin{};
    DrawSprite(sprite, mpBackTexture, {0, 0, 1280, 720}, origin, mBackMatrix, kWhite);

    for (int i = 0; i < kLetterCount; ++i) {
        DrawSprite(sprite, mpLetterTexture, CellRect(i, 0, 128, 128), {64.0f, 64.0f, 0.0f}, mLetters[i].mMatrix,
                   kWhite);
    }

    // The plate with the prompt's dimmed words never fades; the bright words over it fade one
    // step an update, then wrap round to opaque every 256 updates.
    if (PromptShowsBoundKeys()) {
        if (!(mRetryMatrix == platform::Matrix{})) {
            const ui::Box prompt = mLayout.Find("prompt");
            DrawKeyPlate(sprite, mpFontTexture, mpLabelTexture,
                         mPrompt.Line(mpFrame->PlayerSettings().bindings, mpFrame->Texts()), prompt.CentreX(),
                         prompt.CentreY(), kLetteredScale);
        }
    } else {
        DrawSprite(sprite, mpRetryTexture, {0, 128, 768, 256}, origin, mRetryMatrix, kWhite);
        const uint32_t alpha = static_cast<uint32_t>(255 - mCount) & 0xFFu;
        DrawSprite(sprite, mpRetryTexture, {0, 0, 768, 128}, origin, mRetryMatrix,
                   platform::MakeArgb(alpha, 255, 255, 255));
    }

    mPlayerMatrix = Translation(mPlayerPos);
    DrawSprite(sprite, mpPlayerTexture, {0, 0, 90, 150}, {45.0f, 75.0f, 0.0f}, mPlayerMatrix, kWhite);
}

bool CGameOver::PromptShowsBoundKeys() const
{
    return mPrompt.Rebound(mpFrame->PlayerSettings().bindings);
}

void CGameOver::Release()
{
    StopSound(mpOverMusic);
    mpOverMusic = nullptr;
    mpBackTexture = mpLetterTexture = mpRetryTexture = mpPlayerTexture = nullptr;
    mpFontTexture = mpLabelTexture = nullptr;
    mResources.ReleaseAll();
}

void CGameOver::WriteTrace(CTraceWriter& trace) const
{
    trace.BeginArray("letters");
    for (const CLetter& letter : mLetters) trace.Value(letter.mPos.y);
    trace.EndArray();
}
