/*
 * Measures and draws lines made of runs of text, key names in gold and the rest in white.
 * KeyPlateArea and KeyLineArea work out where a line goes, and the drawing functions place their
 * letters from those areas, so a caller can hit-test or lay out what will be drawn. DrawRuns draws
 * the runs one after another, each starting where the last one's advance left the pen. A plate is
 * the label sheet's white patch stretched to the area and tinted.
 */
#include "app/KeyPlate.h"

#include <algorithm>

#include "app/Drawing.h"
#include "app/FontSheet.h"
#include "app/LabelSheet.h"
#include "app/TextDrawing.h"

namespace {

constexpr float kMarginX = 28.0f;
constexpr float kMarginY = 10.0f;

// Scales the colour's own alpha by alpha/255 (clamped to 0-255): 0xA61E1838 at 128 gives
// 166*128/255 = 83, alpha 0x53, the colour unchanged.
platform::Color WithAlpha(platform::Color color, int alpha)
{
    const uint32_t a = ((color >> 24) * static_cast<uint32_t>(std::clamp(alpha, 0, 255))) / 255;
    return (a << 24) | (color & 0x00FFFFFF);
}

} // namespace

namespace {

std::string Whole(const PlateLine& line)
{
    std::string whole;
    for (const PlateRun& run : line) whole += run.text;
    return whole;
}

} // namespace

float PlateLineWidth(const PlateLine& line, float scale, Face face)
{
    return TextLineWidth(Whole(line), scale, face);
}

void DrawPlateRect(platform::Sprite* sprite, const platform::Texture* labels, float left, float top, float width,
                   float height, platform::Color color)
{
    // The patch's width is the unit for both axes, so the patch is stretched to width by height.
    const platform::Rect white = labels::kWhite;
    const auto side = static_cast<float>(white.right - white.left);
    DrawSprite(sprite, labels, white, {},
               platform::Matrix::Scaling(width / side, height / side, 1.0f) *
                   platform::Matrix::Translation(left, top, 0.0f),
               color);
}

namespace {

// The runs from (left, top), each where the one before it moved the pen.
void DrawRuns(platform::Sprite* sprite, const platform::Texture* font, const PlateLine& line, float left, float top,
              float scale, int alpha, Face face = Face::Text)
{
    float x = left;
    for (const PlateRun& run : line) {
        DrawTextLine(sprite, font, run.text, x, top, scale, WithAlpha(run.key ? kHudGold : 0xFFFFFFFF, alpha), face);
        // Each run is advanced by its own measure, so the runs join without a gap beyond the
        // text's.
        x += TextAdvance(run.text, scale, face);
    }
}

} // namespace

namespace {

float KeyLineScale(const PlateLine& line, float size, float widest, Face face)
{
    // The display face and the text face turn a pixel size into a scale differently; FittedScale
    // then fits the whole line to widest.
    return FittedScale(Whole(line), face == Face::Display ? DisplayScale(size) : TextScale(size), widest, face);
}

} // namespace

PlateArea KeyLineArea(const PlateLine& line, float centreX, float centreY, float size, float widest, Face face)
{
    const float scale = KeyLineScale(line, size, widest, face);
    const lettering::Sheet& sheet = face == Face::Display ? displaysheet::kSheet : fontsheet::kSheet;
    // The ink's middle, halfway up the capitals (whose height is 4/11 of the size twice), on centreY.
    const float inkMiddle = static_cast<float>(sheet.cellHeight) * sheet.baseline - sheet.size * 4.0f / 11.0f;
    const float width = PlateLineWidth(line, scale, face);
    // The area spans a whole cell's height at the fitted scale, not just the ink.
    return {centreX - width / 2.0f, centreY - inkMiddle * scale, width, static_cast<float>(sheet.cellHeight) * scale};
}

void DrawKeyLine(platform::Sprite* sprite, const platform::Texture* font, const PlateLine& line, float centreX,
                 float centreY, float size, float widest, int alpha, Face face)
{
    const PlateArea area = KeyLineArea(line, centreX, centreY, size, widest, face);
    // The scale is worked out again here the same way, since PlateArea does not carry it.
    DrawRuns(sprite, font, line, area.left, area.top, KeyLineScale(line, size, widest, face), alpha, face);
}

PlateArea KeyPlateArea(const PlateLine& line, float centreX, float centreY, float scale)
{
    const float width = PlateLineWidth(line, scale) + 2.0f * kMarginX;
    // The plate's height follows the text face's cell, as plates are drawn in the text face only.
    const float height = static_cast<float>(fontsheet::kCellHeight) * scale + 2.0f * kMarginY;
    return {centreX - width / 2.0f, centreY - height / 2.0f, width, height};
}

void DrawKeyPlate(platform::Sprite* sprite, const platform::Texture* font, const platform::Texture* labels,
                  const PlateLine& line, float centreX, float centreY, float scale, int alpha)
{
    const PlateArea plate = KeyPlateArea(line, centreX, centreY, scale);
    DrawPlateRect(sprite, labels, plate.left, plate.top, plate.width, plate.height, WithAlpha(0xA61E1838, alpha));
    // The runs start inside the margins, so the line sits centred on the plate.
    DrawRuns(sprite, font, line, plate.left + kMarginX, plate.top + kMarginY, scale, alpha);
}
