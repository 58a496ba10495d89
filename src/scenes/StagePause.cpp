/*
 * Runs the pause over a stage. Update, called every frame, decides whether the stage stays frozen:
 * it toggles on P, pauses when the window loses focus, and holds the game's audio while paused.
 * Selecting in the pause menu opens the options screen on top. While the options are open they
 * take the input, the drawing and the layout, and the pause waits until they close. SetFrame with
 * a frame must come before Update, which reads the frame's keys first.
 */
#include "scenes/StagePause.h"

#include "app/Drawing.h"
#include "app/GameFrame.h"
#include "app/FontSheet.h"
#include "app/KeyPlate.h"
#include "app/LabelSheet.h"
#include "app/ScreenColours.h"
#include "app/TextDrawing.h"
#include "app/TypeScale.h"
#include "platform/Keyboard.h"

namespace {

using screencolours::kWhite;
using screencolours::kPanel;
constexpr platform::Color kDim = platform::MakeArgb(170, 0, 0, 0);

float Width(const platform::Rect& r) { return static_cast<float>(r.right - r.left); }
float Height(const platform::Rect& r) { return static_cast<float>(r.bottom - r.top); }

} // namespace

// The keys the pause's picture names: resume (with the controller's button), options and quit.
CStagePause::CStagePause()
    : mKeys({{.keys = {Action::Pause}, .words = TextId::PlateResume, .withButton = true},
             {.keys = {Action::Options}, .words = TextId::PlateOptions},
             {.words = TextId::PlateQuit, .fixedKey = "ESC"}})
{
}

void CStagePause::SetFrame(CGameFrameConstruct* frame)
{
    mpFrame = frame;
    mpOptions = frame != nullptr ? std::make_unique<COptionsScreen>(frame) : nullptr;
}

bool CStagePause::Update()
{
    // P is read every frame, even while the options are open, so a press made there is spent and
    // never toggles the pause.
    const bool toggle = mpFrame->Pressed(platform::VK_P);
    const bool focusLost = mpFrame != nullptr && mpFrame->Platform().window != nullptr &&
                           mpFrame->Platform().window->TakeFocusLost();
    // Focus loss is taken every frame; while the options are open it is only recorded and does not
    // pause.
    mFocusLostNow = focusLost;
    if (OptionsOpen()) {
        // The pause's keys are still tested every frame, so the options' presses are not theirs.
        mpFrame->Pressed(platform::VK_H);
        mpOptions->Update();
        // Once the options close, the audio is held again and the menu primed, so the closing key
        // does not also select.
        if (!mpOptions->IsOpen()) {
            SetSoundHeld(true);
            mMenu.Prime(mpFrame->Input());
        }
        return true;
    }
    if (toggle) SetPaused(!mPaused);
    else if (focusLost) SetPaused(true);
    // Tested every frame, so a press held into the pause does not count.
    const bool ghostKey = mpFrame->Pressed(platform::VK_H);
    // The ghost key acts only while paused and only when a ghost exists.
    if (mPaused && ghostKey && mpFrame != nullptr && mpFrame->GhostRace().HasGhost()) mpFrame->GhostRace().Toggle();
    if (mPaused && mpOptions) {
        // The audio is let go while the options are open, so volume changes can be heard.
        if (mMenu.Update(mpFrame->Input()).Has(ui::MenuAsk::Select)) {
            mpOptions->Open();
            SetSoundHeld(false);
        }
    }
    return mPaused;
}

void CStagePause::SetPaused(bool paused)
{
    // A repeated request changes nothing, so the audio is not held or let go twice.
    if (paused == mPaused) return;
    mPaused = paused;
    SetSoundHeld(paused);
    // A key held as the pause begins is no press of the pause's own.
    if (paused) mMenu.Prime(mpFrame->Input());
}

void CStagePause::SetSoundHeld(bool held)
{
    if (mpFrame != nullptr && mpFrame->Platform().audio != nullptr) mpFrame->Platform().audio->SetPaused(held);
}

void CStagePause::Release()
{
    if (mpOptions) mpOptions->Release();
    // Unpausing also lets the audio go.
    SetPaused(false);
}

void CStagePause::WriteTrace(CTraceWriter& trace) const
{
    if (mpOptions) mpOptions->WriteTrace(trace);
}

namespace {

constexpr float kPanelLeft = 150.0f;
constexpr float kPanelTop = 205.0f;
constexpr float kPanelWidth = 980.0f;
constexpr float kTitleTop = 220.0f;
constexpr float kKeysTop = 400.0f;
constexpr float kLetteredY = 436.0f;
constexpr float kLetteredSize = typescale::kLead;
constexpr float kLetteredWidest = 900.0f;
constexpr float kGhostTop = 480.0f;
constexpr float kGhostScale = TextScale(typescale::kBody);

} // namespace

const ui::CScreenLayout& CStagePause::Layout() const
{
    static const ui::CScreenLayout kNothing;
    // Nothing is laid out while the stage runs; with the options open, their layout is reported
    // instead.
    if (!mPaused) return kNothing;
    return OptionsOpen() ? mpOptions->Layout() : mLayout;
}

void CStagePause::LayOut()
{
    mLayout.Clear();
    mLayout.Backing("dimming", ui::Box::At(-640.0f, -360.0f, 2560.0f, 1440.0f));
    // The words stand on a panel of their own, so nothing of the frozen stage (the hero caught
    // mid-jump, a star, a sign) shows through under them.
    const bool ghostLine = mpFrame->GhostRace().HasGhost();
    // The panel grows by 50 to make room for the ghost line.
    mLayout.Backing("panel", ui::Box::At(kPanelLeft, kPanelTop, kPanelWidth, ghostLine ? 330.0f : 280.0f));
    const platform::Rect& pause = labels::kPause;
    mLayout.Words("PAUSE", ui::Box::At((1280.0f - Width(pause)) / 2.0f, kTitleTop, Width(pause), Height(pause)));
    const Bindings& b = mpFrame->PlayerSettings().bindings;
    // Rebound keys are lettered; otherwise the ready-made picture of the keys is used.
    if (mKeys.Rebound(b)) {
        const PlateArea area = KeyLineArea(mKeys.Line(b, mpFrame->Texts()), 640.0f, kLetteredY, kLetteredSize,
                                           kLetteredWidest);
        mLayout.Words("keys", ui::Box::At(area.left, area.top, area.width, area.height));
    } else {
        const platform::Rect& keys = labels::kPauseKeys;
        mLayout.Words("keys", ui::Box::At((1280.0f - Width(keys)) / 2.0f, kKeysTop, Width(keys), Height(keys)));
    }
    if (ghostLine) {
        const float width = TextLineWidth(GhostLine(), kGhostScale);
        mLayout.Words("ghost", ui::Box::At((1280.0f - width) / 2.0f, kGhostTop, width,
                                           static_cast<float>(fontsheet::kCellHeight) * kGhostScale));
    }
}

std::string CStagePause::GhostLine() const
{
    // Names the first key bound to the ghost action inside the on or off message.
    const std::string ghostKey = FirstKeyLabel(mpFrame->PlayerSettings().bindings, Action::Ghost);
    return FillIn(mpFrame->Texts().Get(mpFrame->GhostRace().Shown() ? TextId::GhostOn : TextId::GhostOff), {ghostKey});
}

void CStagePause::Draw(platform::Sprite* sprite)
{
    if (!mPaused || mpFrame == nullptr) return;
    LayOut();
    // The white patch is stretched to twice the screen, so its filtered edges fall outside.
    const ui::Box dimming = mLayout.Find("dimming");
    DrawPlateRect(sprite, mpLabels, dimming.left, dimming.top, dimming.Width(), dimming.Height(), kDim);
    const ui::Box panel = mLayout.Find("panel");
    DrawPlateRect(sprite, mpLabels, panel.left, panel.top, panel.Width(), panel.Height(), kPanel);
    const ui::Box title = mLayout.Find("PAUSE");
    DrawSprite(sprite, mpLabels, labels::kPause, {}, platform::Matrix::Translation(title.left, title.top, 0.0f), kWhite);
    const Bindings& b = mpFrame->PlayerSettings().bindings;
    const ui::Box keys = mLayout.Find("keys");
    if (mKeys.Rebound(b)) {
        // On the pause's own panel, at the size of the picture's words.
        DrawKeyLine(sprite, mpFont, mKeys.Line(b, mpFrame->Texts()), 640.0f, kLetteredY, kLetteredSize,
                    kLetteredWidest);
    } else {
        DrawSprite(sprite, mpLabels, labels::kPauseKeys, {}, platform::Matrix::Translation(keys.left, keys.top, 0.0f),
                   kWhite);
    }
    if (mLayout.Has("ghost")) {
        const ui::Box ghost = mLayout.Find("ghost");
        DrawTextLine(sprite, mpFont, GhostLine(), ghost.left, ghost.top, kGhostScale, kWhite);
    }
    // The options are drawn last, over the pause.
    if (mpOptions) mpOptions->Draw(sprite);
}
