/*
 * Runs the options screen: a fixed list of rows (three settings, one binding per action, then
 * reset and BACK) that a menu walks through, changing the player's settings through the frame as
 * each row is changed or selected. Update turns menu commands into Change and Select. Selecting a
 * binding puts the screen into a waiting state that counts frames down until a physical press
 * reaches Bind or the time runs out. Messages share one countdown and replace the footer while
 * they last. Draw first lays every element out into mLayout and then paints from those boxes. Open
 * must come before Update or Draw do anything, and Close saves the settings.
 */
#include "scenes/OptionsScreen.h"

#include <algorithm>
#include <array>

#include "app/AssetFiles.h"
#include "app/FontSheet.h"
#include "app/GameFrame.h"
#include "app/KeyPlate.h"
#include "app/ScreenColours.h"
#include "app/Sound.h"
#include "app/TextDrawing.h"
#include "app/TraceWriter.h"
#include "app/TypeScale.h"

namespace {

using screencolours::kWhite;
constexpr float kScale = TextScale(typescale::kBody);
constexpr float kTitleScale = DisplayScale(typescale::kHeading);
// Height of one line of body text; the volume bars, the column heads and the row boxes are all
// sized from it.
constexpr float kRowHeight = static_cast<float>(fontsheet::kCellHeight) * kScale;
constexpr float kLabelX = 200.0f;
constexpr float kKeyX = 560.0f;
constexpr float kButtonX = 850.0f;
constexpr float kRowLeft = 170.0f;
constexpr float kRowWidth = 940.0f;
constexpr platform::Color kDimWhite = 0xB0FFFFFF;
constexpr platform::Color kShade = 0xE0101828;
constexpr platform::Color kChosenPlate = 0x50FFD54F;
constexpr platform::Color kBarEmpty = 0x50FFFFFF;

// Indexed by an Action's numeric value, so its order has to follow the Action enumeration; NameOf
// reads it without any check.
constexpr std::array<TextId, kActionCount> kActionNames = {
    TextId::ActionWalkLeft, TextId::ActionWalkRight, TextId::ActionJump,  TextId::ActionForm,
    TextId::ActionBubble,   TextId::ActionStart,     TextId::ActionPause, TextId::ActionTitle,
    TextId::ActionAgain,    TextId::ActionNext,      TextId::ActionGhost, TextId::ActionOptions,
};

TextId NameOf(Action action)
{
    return kActionNames[static_cast<size_t>(action)];
}

using RowKind = COptionsScreen::RowKind;

// Where each row stands: the three settings, the bindings under their column heads, then the reset
// and BACK; and how far apart the rows of its group are.
float RowTop(int row)
{
    // The three groups each have their own spacing: the settings from 110 every 34, the bindings
    // from 262 every 27, and reset and BACK from 598 every 32. The first binding row (row 3)
    // stands at 262, the fourth binding at 262 + 27 * 3 = 343, and BACK, one below reset, at 630.
    const int firstBinding = COptionsScreen::RowOf(RowKind::Binding);
    const int reset = COptionsScreen::RowOf(RowKind::Reset);
    if (row < firstBinding) return 110.0f + 34.0f * static_cast<float>(row);
    if (row < reset) return 262.0f + 27.0f * static_cast<float>(row - firstBinding);
    return 598.0f + 32.0f * static_cast<float>(row - reset);
}

// Must agree with the steps in RowTop, since RowBox uses it as the plate's height.
float RowPitch(int row)
{
    if (row < COptionsScreen::RowOf(RowKind::Binding)) return 34.0f;
    return row < COptionsScreen::RowOf(RowKind::Reset) ? 27.0f : 32.0f;
}

// The row's place, its plate when chosen: as high as the rows are apart, on the middle of the
// letters' ink (which fills a quarter to four fifths of their cell), so that rows never overlap.
ui::Box RowBox(int row)
{
    // 0.525 is the middle of a quarter and four fifths, (0.25 + 0.8) / 2. The plate spans half a
    // pitch on either side of that line, so neighbouring plates in a group just touch.
    const float inkMiddle = RowTop(row) + 0.525f * kRowHeight;
    return ui::Box::At(kRowLeft, inkMiddle - RowPitch(row) / 2.0f, kRowWidth, RowPitch(row));
}

// A column's names drawn in its width: all of them, in smaller lettering for a long list, down to
// a least size; past that, the names that fit and how many more.
void DrawColumn(platform::Sprite* sprite, const platform::Texture* font, const std::vector<std::string>& names,
                float x, float y, float width, platform::Color color)
{
    // Fit is tested at the least scale: a name is added only if the line with it, plus a count of
    // those still left, fits when drawn at that smallest size.
    constexpr float kLeastScale = TextScale(typescale::kLeastFitted);
    std::string shown = names.empty() ? "-" : names[0];
    // With names A, B, C: "A / B" is kept if "A / B +1" fits. If "A / B / C" then does not fit,
    // the line becomes "A / B +1", counting C. An empty list shows a single dash.
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string more = shown + " / " + names[i];
        const std::string rest = i + 1 < names.size() ? " +" + std::to_string(names.size() - i - 1) : "";
        if (TextLineWidth(more + rest, kLeastScale) > width) {
            shown += " +" + std::to_string(names.size() - i);
            break;
        }
        shown = more;
    }
    // The kept line is then drawn as large as fits, starting from body size, so a short list stays
    // at full size.
    const float scale = FittedScale(shown, kScale, width);
    // Smaller lettering sits on the row's middle line.
    DrawTextLine(sprite, font, shown, x, y + (kRowHeight - static_cast<float>(fontsheet::kCellHeight) * scale) / 2.0f,
                 scale, color);
}

// The names of one column, as the players read them.
std::vector<std::string> Labels(const std::vector<std::string>& names, std::string (*label)(const std::string&))
{
    // Stored key or button names become printed labels, one for one and in order.
    std::vector<std::string> labels;
    for (const std::string& name : names) labels.push_back(label(name));
    return labels;
}

// A plain function taking one string, so it can be passed to Labels as a function pointer.
std::string KeyName(const std::string& key)
{
    return KeyLabel(key);
}

} // namespace

const std::vector<COptionsScreen::RowEntry>& COptionsScreen::Rows()
{
    // Built once on the first call and shared by every screen. This order is the row numbering
    // that RowTop, the menu, Chosen and RowOf all depend on.
    static const std::vector<RowEntry> rows = [] {
        std::vector<RowEntry> made{{RowKind::Music}, {RowKind::Effects}, {RowKind::Fullscreen}};
        for (int a = 0; a < kActionCount; ++a) made.push_back({RowKind::Binding, static_cast<Action>(a)});
        made.push_back({RowKind::Reset});
        made.push_back({RowKind::Back});
        return made;
    }();
    return rows;
}

int COptionsScreen::RowOf(Action action)
{
    const std::vector<RowEntry>& rows = Rows();
    // Gives the index of that action's binding row; an action with no row gives Rows().size(), one
    // past the last row.
    const auto found = std::find_if(rows.begin(), rows.end(), [action](const RowEntry& row) {
        return row.kind == RowKind::Binding && row.action == action;
    });
    return static_cast<int>(found - rows.begin());
}

int COptionsScreen::RowOf(RowKind kind)
{
    const std::vector<RowEntry>& rows = Rows();
    // The first row of that kind, so for Binding it is the top binding row; a kind not in the list
    // gives Rows().size().
    const auto found = std::find_if(rows.begin(), rows.end(), [kind](const RowEntry& row) { return row.kind == kind; });
    return static_cast<int>(found - rows.begin());
}

// The last line, while no message stands there: the keys that work this screen as bound now.
COptionsScreen::COptionsScreen(CGameFrameConstruct* frame)
    : mpFrame(frame), mResources(frame),
      mFooter({{.keys = {Action::Jump, Action::Form}, .words = TextId::OptionsChoose, .arrows = true},
               {.keys = {Action::WalkLeft, Action::WalkRight}, .words = TextId::OptionsChange, .arrows = true},
               {.keys = {Action::Start}, .words = TextId::OptionsSelect, .arrows = true},
               {.keys = {Action::Options}, .words = TextId::OptionsBack, .arrows = true}})
{
}

std::string COptionsScreen::Text(TextId id) const
{
    return mpFrame->Texts().Get(id);
}

void COptionsScreen::Open()
{
    // Textures and sound load only on the first opening after construction or Release; later
    // openings reuse them.
    if (!mLoaded) {
        mpFont = mResources.LoadTexture(files::kFont);
        mpDisplayFont = mResources.LoadTexture(files::kDisplayFont);
        mpLabels = mResources.LoadTexture(files::kLabels);
        mpClick = mResources.LoadSound(files::kSndClick);
        Disable3D(mpClick);
        mLoaded = true;
    }
    mOpen = true;
    mWaitFrames = 0;
    mMessage.clear();
    mMessageFrames = 0;
    // The menu is reopened on each opening with the full row count.
    mMenu.Open(mpFrame->Input(), static_cast<int>(Rows().size()));
}

void COptionsScreen::Release()
{
    mOpen = false;
    // Clearing mLoaded makes the next Open load everything again once the holder has freed it.
    mLoaded = false;
    mpFont = mpLabels = nullptr;
    mpClick = nullptr;
    mResources.ReleaseAll();
}

void COptionsScreen::Close()
{
    mOpen = false;
    mWaitFrames = 0;
    mMessage.clear();
    // Both ways out, O and BACK, pass through here, so every change made on the screen is saved on
    // closing.
    mpFrame->SaveSettings();
}

void COptionsScreen::Say(std::string message)
{
    mMessage = std::move(message);
    // A new message replaces any earlier one and restarts the full countdown.
    mMessageFrames = kMessageFrames;
}

void COptionsScreen::Update()
{
    if (!mOpen) return;
    // A message is cleared on the frame its countdown reaches zero.
    if (mMessageFrames > 0 && --mMessageFrames == 0) mMessage.clear();
    platform::Controls* controls = mpFrame->Platform().controls;
    // While a binding waits, the menu is not updated, so neither O nor BACK can close the screen
    // until a press arrives or the kWaitFrames wait runs out.
    if (mWaitFrames > 0) {
        std::optional<platform::PhysicalPress> press;
        if (controls != nullptr) press = controls->TakePress();
        if (press) {
            mWaitFrames = 0;
            Bind(*press);
            // The menu is primed after the press, as the pause does, so a key still held from
            // binding is not read as a menu press.
            mMenu.Prime(mpFrame->Input());
        } else if (--mWaitFrames == 0) {
            Say(Text(TextId::OptionsNothingChanged));
            mMenu.Prime(mpFrame->Input());
        }
        return;
    }
    // One frame can bring several commands; they are handled in the order given.
    for (const ui::MenuCommand& command : mMenu.Update(mpFrame->Input())) {
        if (command.ask == ui::MenuAsk::Back) Close();
        if (command.ask == ui::MenuAsk::Change) Change(command.direction);
        if (command.ask == ui::MenuAsk::Select) Select();
    }
}

void COptionsScreen::Change(int direction)
{
    // Works on a copy of the settings and hands it back whole through SetSettings.
    Settings settings = mpFrame->PlayerSettings();
    const RowKind kind = Chosen().kind;
    if (kind == RowKind::Music || kind == RowKind::Effects) {
        int& volume = kind == RowKind::Music ? settings.musicVolume : settings.effectsVolume;
        // Left and Right step the volume by one, kept within 0 to kVolumeSteps: at 0, Left leaves
        // it at 0.
        volume = std::clamp(volume + direction, 0, Settings::kVolumeSteps);
        mpFrame->SetSettings(settings);
        // The music plays on at its new volume; an effect is played to be heard at its own.
        if (kind == RowKind::Effects) RestartSound(mpClick);
    } else if (kind == RowKind::Fullscreen) {
        // Left or Right on the full-screen row toggles it, as selecting does.
        Select();
    }
}

void COptionsScreen::Select()
{
    Settings settings = mpFrame->PlayerSettings();
    platform::Controls* controls = mpFrame->Platform().controls;
    const RowKind kind = Chosen().kind;
    if (kind == RowKind::Fullscreen) {
        // The window's real state is read when controls exist, so the toggle follows the window
        // even if the stored setting differs; without controls only the stored setting flips.
        const bool now = controls != nullptr ? controls->Fullscreen() : settings.fullscreen == FullscreenSetting::Yes;
        if (controls != nullptr) controls->SetFullscreen(!now);
        settings.fullscreen = now ? FullscreenSetting::No : FullscreenSetting::Yes;
        mpFrame->SetSettings(settings);
    } else if (kind == RowKind::Binding) {
        // Binding needs controls that deliver physical presses; without them the player is told
        // and no wait starts.
        if (controls == nullptr || !controls->TakesPresses()) {
            Say(Text(TextId::OptionsCannotBind));
            return;
        }
        mWaitFrames = kWaitFrames;
        // The prompt naming the action lasts exactly as long as the wait.
        mMessage = FillIn(Text(TextId::OptionsPress), {Text(NameOf(Chosen().action))});
        mMessageFrames = kWaitFrames;
    } else if (kind == RowKind::Reset) {
        // Only the bindings go back to the defaults; the volumes and full screen stay as they are.
        settings.bindings = DefaultBindings();
        mpFrame->SetSettings(settings);
        Say(Text(TextId::OptionsResetDone));
    } else if (kind == RowKind::Back) {
        Close();
    }
}

void COptionsScreen::Bind(const platform::PhysicalPress& press)
{
    const Action action = Chosen().action;
    const std::string actionName = Text(NameOf(action));
    const bool button = press.kind == platform::PhysicalPress::Kind::Button;
    const std::string shown = button ? ButtonLabel(press.name) : KeyLabel(press.name);
    // Reserved keys and buttons are refused with a message: F11 gets the full-screen message,
    // every other reserved one the quitting message.
    if (button ? IsReservedButton(press.name) : IsReservedKey(press.name)) {
        const bool fullscreenKey = !button && KeyLabel(press.name) == "F11";
        Say(FillIn(Text(fullscreenKey ? TextId::OptionsSwitchesFullscreen : TextId::OptionsQuits), {shown}));
        return;
    }
    Settings settings = mpFrame->PlayerSettings();
    const std::optional<Action> user =
        button ? ActionUsingButton(settings.bindings, press.name) : ActionUsingKey(settings.bindings, press.name);
    // A key already bound to another action is refused, not moved; pressing a key the chosen
    // action already has is accepted.
    if (user && *user != action) {
        Say(FillIn(Text(TextId::OptionsUsed), {shown, Text(NameOf(*user))}));
        return;
    }
    (button ? settings.bindings.Buttons(action) : settings.bindings.Keys(action)) = {press.name};
    mpFrame->SetSettings(settings);
    Say(FillIn(Text(TextId::OptionsBound), {actionName, shown}));
}

void COptionsScreen::DrawRow(platform::Sprite* sprite, int row, float y) const
{
    // The chosen row is drawn in gold on a plate from RowBox, the same box the layout reports for
    // the row.
    const bool chosen = row == mMenu.Choice();
    const platform::Color color = chosen ? kHudGold : kWhite;
    const ui::Box box = RowBox(row);
    if (chosen) DrawPlateRect(sprite, mpLabels, box.left, box.top, box.Width(), box.Height(), kChosenPlate);
    const Settings& settings = mpFrame->PlayerSettings();
    const RowEntry& entry = Rows()[static_cast<size_t>(row)];
    if (entry.kind == RowKind::Music || entry.kind == RowKind::Effects) {
        const bool music = entry.kind == RowKind::Music;
        DrawTextLine(sprite, mpFont, Text(music ? TextId::OptionsMusic : TextId::OptionsEffects), kLabelX, y, kScale,
                     color);
        const int volume = music ? settings.musicVolume : settings.effectsVolume;
        // The volume bar is a left arrow, then one plate per step 24 apart, gold up to the current
        // volume, then a right arrow and the number.
        float x = kKeyX;
        x += DrawTextLine(sprite, mpFont, kArrowLeft, x, y, kScale, chosen ? kHudGold : kDimWhite) + 10.0f;
        for (int step = 1; step <= Settings::kVolumeSteps; ++step) {
            DrawPlateRect(sprite, mpLabels, x, y + 6.0f, 18.0f, kRowHeight - 12.0f,
                          step <= volume ? kHudGold : kBarEmpty);
            x += 24.0f;
        }
        x += 6.0f;
        x += DrawTextLine(sprite, mpFont, kArrowRight, x, y, kScale, chosen ? kHudGold : kDimWhite) + 16.0f;
        DrawTextLine(sprite, mpFont, std::to_string(volume), x, y, kScale, color);
    } else if (entry.kind == RowKind::Fullscreen) {
        DrawTextLine(sprite, mpFont, Text(TextId::OptionsFullscreen), kLabelX, y, kScale, color);
        const platform::Controls* controls = mpFrame->Platform().controls;
        const bool on = controls != nullptr ? controls->Fullscreen() : settings.fullscreen == FullscreenSetting::Yes;
        DrawTextLine(sprite, mpFont, Text(on ? TextId::OptionsOn : TextId::OptionsOff), kKeyX, y, kScale, color);
    } else if (entry.kind == RowKind::Binding) {
        const Action action = entry.action;
        DrawTextLine(sprite, mpFont, Text(NameOf(action)), kLabelX, y, kScale, color);
        const bool waiting = chosen && mWaitFrames > 0;
        // While it waits, the line blinks where the new key or button goes, beside the seconds left.
        const std::string left = std::to_string((mWaitFrames + 59) / 60);
        // The dots show for 20 frames and hide for 20, by the parity of mWaitFrames / 20.
        const std::string blank = ((mWaitFrames / 20) % 2 == 0 ? "... " : "    ") + left;
        const std::vector<std::string> wait{blank};
        // Keys get the width up to the button column less a 12-unit gap; buttons get the rest of
        // the row less 8.
        DrawColumn(sprite, mpFont, waiting ? wait : Labels(settings.bindings.Keys(action), KeyName), kKeyX, y,
                   kButtonX - kKeyX - 12.0f, color);
        DrawColumn(sprite, mpFont, waiting ? wait : Labels(settings.bindings.Buttons(action), ButtonLabel), kButtonX,
                   y, kRowLeft + kRowWidth - kButtonX - 8.0f, color);
    } else {
        // Only the reset and BACK rows reach here.
        DrawTextLine(sprite, mpFont, Text(entry.kind == RowKind::Reset ? TextId::OptionsReset : TextId::OptionsBack),
                     kLabelX, y, kScale, color);
    }
}

namespace {

constexpr float kTitleTop = 24.0f;
constexpr float kFooterY = 697.0f;
constexpr float kFooterScale = TextScale(typescale::kCaption);

float HeadTop()
{
    // The column heads sit 36 above the first binding row: 262 - 36 = 226.
    return RowTop(COptionsScreen::RowOf(RowKind::Binding)) - 36.0f;
}

} // namespace

// The last line: a message, or the keys that work this screen as they are bound now.
PlateLine COptionsScreen::FooterLine() const
{
    // A standing message replaces the whole footer as one entry.
    if (!mMessage.empty()) return {{mMessage, true}};
    return mFooter.Line(mpFrame->PlayerSettings().bindings, mpFrame->Texts());
}

void COptionsScreen::LayOut()
{
    // Rebuilt on every Draw, so the boxes follow the current title text and the footer's width.
    mLayout.Clear();
    // The shade box is twice the 1280 by 720 screen in each direction and centred on it.
    mLayout.Backing("shade", ui::Box::At(-640.0f, -360.0f, 2560.0f, 1440.0f));
    const std::string title = Text(TextId::OptionsTitle);
    const float titleWidth = TextLineWidth(title, kTitleScale, Face::Display);
    // The title is centred across the 1280-wide screen.
    mLayout.Words("title", ui::Box::At((1280.0f - titleWidth) / 2.0f, kTitleTop, titleWidth,
                                       static_cast<float>(displaysheet::kSheet.cellHeight) * kTitleScale));
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) mLayout.Words("row " + std::to_string(row), RowBox(row));
    mLayout.Words("key column", ui::Box::At(kKeyX, HeadTop(), kButtonX - kKeyX - 12.0f, kRowHeight));
    mLayout.Words("button column", ui::Box::At(kButtonX, HeadTop(), kRowLeft + kRowWidth - kButtonX, kRowHeight));
    // The footer box is measured from the same line that Draw renders, centred at x 640.
    const PlateArea footer = KeyPlateArea(FooterLine(), 640.0f, kFooterY, kFooterScale);
    mLayout.Words("footer", ui::Box::At(footer.left, footer.top, footer.width, footer.height));
}

void COptionsScreen::Draw(platform::Sprite* sprite)
{
    if (!mOpen) return;
    // Layout comes first; every element below is drawn at the box it was given there.
    LayOut();
    const ui::Box shade = mLayout.Find("shade");
    DrawPlateRect(sprite, mpLabels, shade.left, shade.top, shade.Width(), shade.Height(), kShade);
    const ui::Box title = mLayout.Find("title");
    DrawTextLine(sprite, mpDisplayFont, Text(TextId::OptionsTitle), title.left, title.top, kTitleScale, kWhite,
                 Face::Display);
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) DrawRow(sprite, row, RowTop(row));
    const ui::Box keys = mLayout.Find("key column");
    DrawTextLine(sprite, mpFont, Text(TextId::OptionsKeyColumn), keys.left, keys.top, kScale, kHudGold);
    const ui::Box buttons = mLayout.Find("button column");
    DrawTextLine(sprite, mpFont, Text(TextId::OptionsButtonColumn), buttons.left, buttons.top, kScale, kHudGold);
    const ui::Box footer = mLayout.Find("footer");
    DrawKeyPlate(sprite, mpFont, mpLabels, FooterLine(), footer.CentreX(), footer.CentreY(), kFooterScale);
}

void COptionsScreen::WriteTrace(CTraceWriter& trace) const
{
    if (!mOpen) return;
    // Written only while the screen is open, so a trace shows it only while it is in use.
    trace.BeginObject("options");
    trace.Field("row", mMenu.Choice());
    trace.Field("waiting", mWaitFrames > 0);
    trace.Field("music", mpFrame->PlayerSettings().musicVolume);
    trace.Field("effects", mpFrame->PlayerSettings().effectsVolume);
    trace.EndObject();
}
