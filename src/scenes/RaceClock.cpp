/*
 * Formats run times, counted in frames at 60 a second, as minutes, seconds and hundredths. It
 * draws the time centred at the top of the screen. When a gap is given, it is drawn signed below
 * the time, in the behind colour when positive and the ahead colour otherwise.
 */
#include "scenes/RaceClock.h"

#include <cstdio>
#include <cstdlib>

#include "app/ScreenColours.h"
#include "app/TextDrawing.h"
#include "app/TypeScale.h"

namespace {

using screencolours::kWhite;
constexpr float kCentreX = 640.0f;
constexpr float kTop = 12.0f;
constexpr float kTimeScale = TextScale(typescale::kBody);
constexpr float kGapScale = TextScale(typescale::kBody);
constexpr platform::Color kAhead = 0xFF7CFC7C;
constexpr platform::Color kBehind = 0xFFFF6E6E;

} // namespace

std::string FormatRunTime(long frames)
{
    if (frames < 0) frames = 0;
    // For 3725 frames there are 372500 / 60 = 6208 hundredths, which prints as "1:02.08".
    const long hundredths = frames * 100 / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%02ld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string FormatGap(long frames)
{
    // For -90 frames there are 150 hundredths, which prints as "-1.50"; zero gives " 0.00" with a
    // space for its sign.
    const long hundredths = std::labs(frames) * 100 / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%c%ld.%02ld", frames > 0 ? '+' : frames < 0 ? '-' : ' ', hundredths / 100,
                  hundredths % 100);
    return text;
}

void DrawRaceClock(platform::Sprite* sprite, const platform::Texture* font, long frames, std::optional<long> gap)
{
    const std::string time = FormatRunTime(frames);
    DrawTextLine(sprite, font, time, kCentreX - TextLineWidth(time, kTimeScale) / 2.0f, kTop, kTimeScale, kWhite);
    if (!gap) return;
    const std::string text = FormatGap(*gap);
    DrawTextLine(sprite, font, text, kCentreX - TextLineWidth(text, kGapScale) / 2.0f, kTop + 40.0f, kGapScale,
                 *gap > 0 ? kBehind : kAhead);
}
