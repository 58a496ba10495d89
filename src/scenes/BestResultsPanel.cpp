/*
 * Turns a stage's best score, percentage and time into text and draws it as three labelled rows.
 * Digits come from the digit sheet and signs and labels from the label sheet. BestResultsSize
 * measures the same layout that DrawBestResults draws, so the two must change together.
 */
#include "scenes/BestResultsPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Drawing.h"
#include "app/LabelSheet.h"
#include "app/ScreenColours.h"
#include "app/TypeScale.h"

namespace {

using screencolours::kWhite;
// The panel with its words at the label sheet's size; a larger or smaller one in proportion.
constexpr float kDigitScale = typescale::kCaption / typescale::kFigure; // the digits' sheet holds them at kFigure
constexpr float kDigitAdvance = 15.5f;
constexpr float kRowHeight = 32.0f;
constexpr float kNumberX = 152.0f; // from the panel's left, past the widest label
constexpr float kNumberDown = 5.0f;
constexpr int kDigitCell = 60;
// A label's words lie in the middle of its 64-pixel row of the sheet: level with the digits' middle.
constexpr float kLabelUp = 32.0f - (kNumberDown + kDigitCell * kDigitScale / 2.0f);

// Places a sheet cell at (x, y), drawn at `scale` times its size.
platform::Matrix At(float scale, float x, float y)
{
    return platform::Matrix::Scaling(scale, scale, 1.0f) * platform::Matrix::Translation(x, y, 0.0f);
}

// The label-sheet cell for a sign that can appear in result text. Null for any other character,
// which then leaves a gap.
const platform::Rect* SignCell(char c)
{
    switch (c) {
    case '-': return &labels::kDash;
    case ':': return &labels::kColon;
    case '.': return &labels::kPoint;
    case '%': return &labels::kPercent;
    default: return nullptr;
    }
}

} // namespace

std::string StageTimeText(int frames)
{
    // Frames run at 60 a second. The long long keeps the product by 100 from overflowing, and a
    // negative count shows as 0:00.00.
    const int hundredths = static_cast<int>(static_cast<long long>(std::max(frames, 0)) * 100 / 60);
    char text[32];
    // 3725 frames gives 6208 hundredths, which prints as "1:02.08". Minutes are not capped at 59.
    std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string ResultText(const std::optional<int>& value, ResultUnit unit)
{
    // A result that has never been set shows as a dash, and DrawResultText draws it from the sign
    // cells.
    if (!value) return "-";
    switch (unit) {
    case ResultUnit::Percent: return std::to_string(*value) + "%";
    case ResultUnit::Time: return StageTimeText(*value);
    case ResultUnit::Count: break;
    }
    return std::to_string(*value);
}

float DrawResultText(platform::Sprite* sprite, const platform::Texture* digits, const platform::Texture* labels,
                     const std::string& text, float x, float y, float scale, float advance, platform::Color colour)
{
    // Each character takes one `advance`, whether or not it has a cell. Digit d uses cell d + 1 of
    // the sheet's top row.
    for (size_t i = 0; i < text.size(); ++i) {
        const platform::Matrix at = At(scale, x + static_cast<float>(i) * advance, y);
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            DrawSprite(sprite, digits, CellRect(c - '0' + 1, 0, kDigitCell, kDigitCell), {}, at, colour);
        } else if (const platform::Rect* sign = SignCell(c)) {
            DrawSprite(sprite, labels, *sign, {}, at, colour);
        }
    }
    // The width runs from the first glyph's left edge to the right edge of the last full cell. For
    // seven characters that is 6 advances plus 60 * scale.
    return static_cast<float>(text.size()) * advance + kDigitCell * scale - advance;
}

// Measures at the label sheet's own size and scales at the end.
BestResultsRoom BestResultsSize(const BestResults& best, const NewBests& news, float size)
{
    const float scale = size / typescale::kCaption;
    const struct {
        const std::optional<int>& value;
        ResultUnit unit;
        bool isNew;
    } rows[] = {{best.score, ResultUnit::Count, news.score},
                {best.percent, ResultUnit::Percent, news.percent},
                {best.frames, ResultUnit::Time, news.frames}};
    const auto width = [](const platform::Rect& r) { return static_cast<float>(r.right - r.left); };
    const auto height = [](const platform::Rect& r) { return static_cast<float>(r.bottom - r.top); };
    float widest = std::max({width(labels::kBestScore), width(labels::kBestPercent), width(labels::kBestTime)});
    for (const auto& row : rows) {
        const float digits = static_cast<float>(ResultText(row.value, row.unit).size());
        // Uses the same width formula as DrawResultText, taken at unit scale.
        float rowWidth = kNumberX + digits * kDigitAdvance + kDigitCell * kDigitScale - kDigitAdvance;
        // Leaves room for the same 4-pixel gap and "new" label that DrawBestResults adds.
        if (row.isNew) rowWidth += 4.0f + width(labels::kNew);
        widest = std::max(widest, rowWidth);
    }
    // The last row's foot: its label's or its digits', whichever is lower.
    const float lastRow = 2.0f * kRowHeight;
    const float foot = std::max(lastRow - kLabelUp + height(labels::kBestTime), lastRow + kNumberDown + kDigitCell * kDigitScale);
    // The first value is how far the first label rises above `y`. The height counts from that top
    // down to the last row's foot.
    return {kLabelUp * scale, widest * scale, (foot + kLabelUp) * scale};
}

void DrawBestResults(platform::Sprite* sprite, const platform::Texture* labels, const platform::Texture* digits,
                     const BestResults& best, const NewBests& news, float x, float y, float size)
{
    const float scale = size / typescale::kCaption;
    const struct {
        const platform::Rect& label;
        const std::optional<int>& value;
        ResultUnit unit;
        bool isNew;
    } rows[] = {
        {labels::kBestScore, best.score, ResultUnit::Count, news.score},
        {labels::kBestPercent, best.percent, ResultUnit::Percent, news.percent},
        {labels::kBestTime, best.frames, ResultUnit::Time, news.frames},
    };
    // Each row's `y` is the top of its digits minus kNumberDown. Labels sit kLabelUp higher so
    // their middles line up with the digits.
    float rowY = y;
    for (const auto& row : rows) {
        DrawSprite(sprite, labels, row.label, {}, At(scale, x, rowY - kLabelUp * scale), kWhite);
        const float width =
            DrawResultText(sprite, digits, labels, ResultText(row.value, row.unit), x + kNumberX * scale,
                           rowY + kNumberDown * scale, kDigitScale * scale, kDigitAdvance * scale, screencolours::kNumberYellow);
        // The "new" mark follows the drawn number, so its place depends on the result text's
        // length.
        if (row.isNew) {
            DrawSprite(sprite, labels, labels::kNew, {},
                       At(scale, x + kNumberX * scale + width + 4.0f * scale, rowY - kLabelUp * scale), kWhite);
        }
        rowY += kRowHeight * scale;
    }
}
