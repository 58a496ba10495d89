/*
 * Shows the campaign's closing table: each cleared stage with its time, its score and what it
 * beat, then the totals. LayOut fills mLayout with named boxes for the title, panel, heads, stage
 * rows, totals and key plate. Draw rebuilds that layout on every frame and reads the boxes back by
 * name, so the screen follows the current texts and key bindings. Init loads the textures, loops
 * the clear music and opens the menu. Update returns to the title once the menu reports a select,
 * and Release stops the music and frees everything mResources loaded.
 */
#include "scenes/CampaignEnd.h"

#include <algorithm>
#include <string>

#include "app/AssetFiles.h"
#include "app/Drawing.h"
#include "app/FontSheet.h"
#include "app/GameFrame.h"
#include "app/KeyPlate.h"
#include "app/ScreenColours.h"
#include "app/Sound.h"
#include "app/TextDrawing.h"
#include "app/TypeScale.h"
#include "app/TraceWriter.h"
#include "platform/Keyboard.h"
#include "scenes/RaceClock.h"

namespace {

using screencolours::kWhite;
using screencolours::kPanel;
// The column x positions of the table. The panel starts 30 pixels left of kLeft, at 160, and is
// centred, so it is 1280 - 2 * 160 = 960 wide.
constexpr float kLeft = 190.0f;                // the table: stage, time, score, and what was beaten
constexpr float kTimeX = 640.0f;
constexpr float kScoreX = 830.0f;
constexpr float kNewX = 1000.0f;
constexpr float kRowScale = TextScale(typescale::kBody);
constexpr float kRowHeight = 50.0f;
// Clears past this count get no row box, and Draw skips them. They still count in the totals row.
constexpr int kMostRows = 7; // the game's stages and a few of the player's fit; more are left out

// What a clear beat, in the table's last column.
std::string Beaten(const CampaignClear& clear)
{
    // An aided clear shows "AIDED" even when it also beat a best. A clear that beat nothing leaves
    // the column empty.
    if (clear.aided) return "AIDED";
    return clear.beaten.Any() ? "NEW!" : "";
}

constexpr float kTitleTop = 36.0f;
constexpr float kTitleScale = DisplayScale(typescale::kHeading);
constexpr float kTableTop = 150.0f;
constexpr float kKeysY = 670.0f;
constexpr float kKeysScale = TextScale(typescale::kBody);

} // namespace

// Either key returns to the title.
CCampaignEnd::CCampaignEnd(CGameFrameConstruct* frame)
    : BaseScene(frame), mResources(frame),
      mKeys({{.keys = {Action::Start, Action::Title}, .words = TextId::PlateTitle, .joiner = " / "}})
{
}

// Clear comes first so that boxes from the previous frame, such as stage rows, cannot outlive a
// change in the clear count.
void CCampaignEnd::LayOut()
{
    mLayout.Clear();
    mLayout.Backing("background", ui::Box::At(0.0f, 0.0f, 1280.0f, 720.0f));
    const std::string title = mpFrame->Texts().Get(TextId::CampaignComplete);
    const float titleWidth = TextLineWidth(title, kTitleScale, Face::Display);
    // The title is centred on the 1280-pixel screen: a title 400 wide starts at (1280 - 400) / 2 =
    // 440.
    mLayout.Words("title", ui::Box::At((1280.0f - titleWidth) / 2.0f, kTitleTop, titleWidth,
                                       static_cast<float>(displaysheet::kSheet.cellHeight) * kTitleScale));
    // The table on a panel of its own: its heads, a row a stage, and the totals.
    const int rows = std::min(static_cast<int>(mpFrame->Campaign().Clears().size()), kMostRows);
    // The panel holds the heads row, the stage rows and the totals row (rows + 2), plus 40 pixels
    // of margin. With 3 stages it is 50 * 5 + 40 = 290 high, starting 16 above the table.
    mLayout.Backing("panel", ui::Box::At(kLeft - 30.0f, kTableTop - 16.0f, 1280.0f - 2.0f * (kLeft - 30.0f),
                                         kRowHeight * static_cast<float>(rows + 2) + 40.0f));
    const float rowHeight = static_cast<float>(fontsheet::kCellHeight) * kRowScale;
    // 1280 - 190 - 165 = 925, so a row ends at x 1115, just short of the panel's right edge at
    // 1120.
    const float width = 1280.0f - kLeft - (kLeft - 25.0f); // to just inside the panel
    mLayout.Words("heads", ui::Box::At(kLeft, kTableTop, width, rowHeight));
    for (int i = 0; i < rows; ++i) {
        // The name "stage N" must match the one Draw builds from the same index; Draw uses
        // mLayout.Has on it to tell which clears are shown.
        mLayout.Words("stage " + std::to_string(i + 1),
                      ui::Box::At(kLeft, kTableTop + kRowHeight * static_cast<float>(i + 1), width, rowHeight));
    }
    // The totals sit one row step below the last stage row, plus 10 more pixels to set them apart.
    mLayout.Words("totals",
                  ui::Box::At(kLeft, kTableTop + kRowHeight * static_cast<float>(rows + 1) + 10.0f, width, rowHeight));
    // The key plate is centred on x 640 at kKeysY.
    const PlateArea keys =
        KeyPlateArea(mKeys.Line(mpFrame->PlayerSettings().bindings, mpFrame->Texts()), 640.0f, kKeysY, kKeysScale);
    mLayout.Words("keys", ui::Box::At(keys.left, keys.top, keys.width, keys.height));
}

void CCampaignEnd::Init()
{
    mpBackTexture = mResources.LoadTexture(files::kUpperBackground);
    mpFontTexture = mResources.LoadTexture(files::kFont);
    mpDisplayFontTexture = mResources.LoadTexture(files::kDisplayFont);
    mpLabelTexture = mResources.LoadTexture(files::kLabels);
    mpMusic = mResources.LoadMusic(files::kClearMusic);
    LoopSound(mpMusic);
    mMenu.Open(mpFrame->Input(), 0);
}

void CCampaignEnd::Release()
{
    StopSound(mpMusic);
    mpMusic = nullptr;
    mpBackTexture = mpFontTexture = mpLabelTexture = nullptr;
    mResources.ReleaseAll();
}

SceneId CCampaignEnd::Update()
{
    ++mCount;
    if (mMenu.Update(mpFrame->Input()).Has(ui::MenuAsk::Select)) return SCENE_TITLE;
    return SCENE_NONE;
}

void CCampaignEnd::Draw(platform::Sprite* sprite, platform::Device*)
{
    // The layout is rebuilt before any Find, so every box read below belongs to this frame.
    LayOut();
    DrawSprite(sprite, mpBackTexture, {0, 0, 1280, 720}, {}, platform::Matrix::Translation(0.0f, 0.0f, 0.0f), kWhite);
    const CTexts& texts = mpFrame->Texts();
    const std::vector<CampaignClear>& clears = mpFrame->Campaign().Clears();

    const ui::Box title = mLayout.Find("title");
    DrawTextLine(sprite, mpDisplayFontTexture, texts.Get(TextId::CampaignComplete), title.left, title.top, kTitleScale,
                 kWhite, Face::Display);
    const ui::Box panel = mLayout.Find("panel");
    DrawPlateRect(sprite, mpLabelTexture, panel.left, panel.top, panel.Width(), panel.Height(), kPanel);
    auto row = [&](const ui::Box& at, const std::string& stage, const std::string& time, const std::string& score,
                   const std::string& beaten, platform::Color color) {
        DrawTextLine(sprite, mpFontTexture, stage, kLeft, at.top, kRowScale, color);
        DrawTextLine(sprite, mpFontTexture, time, kTimeX, at.top, kRowScale, color);
        DrawTextLine(sprite, mpFontTexture, score, kScoreX, at.top, kRowScale, color);
        // The beaten column is always drawn in gold, whatever colour the rest of the row has.
        DrawTextLine(sprite, mpFontTexture, beaten, kNewX, at.top, kRowScale, kHudGold);
    };
    row(mLayout.Find("heads"), texts.Get(TextId::CampaignStage), texts.Get(TextId::CampaignTime),
        texts.Get(TextId::CampaignScore), "", kHudGold);
    // The frames and scores of every clear are summed here, including clears left out of the
    // table. The frames are summed in a long.
    long frames = 0;
    int score = 0;
    int scoreTotal = 0;
    for (int i = 0; i < static_cast<int>(clears.size()); ++i) {
        const CampaignClear& clear = clears[static_cast<size_t>(i)];
        frames += clear.frames;
        score += clear.score;
        scoreTotal += clear.scoreTotal;
        const std::string name = "stage " + std::to_string(i + 1);
        // The sums above run first, so a clear with no row still counts in the totals.
        if (!mLayout.Has(name)) continue;
        // A long name is cut where the time's column begins.
        std::string stage = std::to_string(clear.stageIndex + 1) + "  " + clear.name;
        while (stage.size() > 4 && TextLineWidth(stage, kRowScale) > kTimeX - kLeft - 20.0f) stage.pop_back();
        // The time column starts at kTimeX, so a stage name is cut once it is wider than 640 - 190
        // - 20 = 430 pixels. The loop keeps at least 4 characters.
        row(mLayout.Find(name), stage, FormatRunTime(clear.frames),
            std::to_string(clear.score) + " / " + std::to_string(clear.scoreTotal), Beaten(clear), kWhite);
    }
    row(mLayout.Find("totals"), texts.Get(TextId::CampaignTotal), FormatRunTime(frames),
        std::to_string(score) + " / " + std::to_string(scoreTotal), "", kHudGold);

    const ui::Box keys = mLayout.Find("keys");
    DrawKeyPlate(sprite, mpFontTexture, mpLabelTexture, mKeys.Line(mpFrame->PlayerSettings().bindings, texts),
                 keys.CentreX(), keys.CentreY(), kKeysScale);
}

// The frame sum is the same as the totals row in Draw, but it does not depend on the layout or on
// the row cap.
void CCampaignEnd::WriteTrace(CTraceWriter& trace) const
{
    long frames = 0;
    for (const CampaignClear& clear : mpFrame->Campaign().Clears()) frames += clear.frames;
    trace.Field("stages", static_cast<int>(mpFrame->Campaign().Clears().size()));
    trace.Field("frames", static_cast<long long>(frames));
}
