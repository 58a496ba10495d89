/*
 * Measures and draws one line of lettering from one of the two face sheets, which SheetOf picks by
 * face. TextAdvance sums each character's advance from the sheet. TextLineWidth adds the ink
 * margins at both ends and takes off the tracking after the last letter. FittedScale turns a scale
 * into pixels for typescale and back. DrawTextLine places each cell by the same advances and
 * returns TextLineWidth, so what is measured and what is drawn agree.
 */
#include "app/TextDrawing.h"

#include "app/Drawing.h"
#include "app/TypeScale.h"

namespace {

const lettering::Sheet& SheetOf(Face face)
{
    return face == Face::Display ? displaysheet::kSheet : fontsheet::kSheet;
}

} // namespace

float TextAdvance(const std::string& text, float scale, Face face)
{
    const lettering::Sheet& sheet = SheetOf(face);
    float advance = 0.0f;
    for (const char c : text) advance += sheet.AdvanceOf(c);
    return advance * scale;
}

float TextLineWidth(const std::string& text, float scale, Face face)
{
    if (text.empty()) return 0.0f;
    const lettering::Sheet& sheet = SheetOf(face);
    // One margin each side, less the tracking that trails the last letter: two letters of advance
    // 10 with inkMargin 2 and tracking 1 at scale 2 give (20 + 4 - 1) * 2 = 46.
    return TextAdvance(text, scale, face) + (2.0f * sheet.inkMargin - sheet.tracking) * scale;
}

float FittedScale(const std::string& text, float scale, float room, Face face)
{
    const float size = SheetOf(face).size;
    // FittedSize works in pixels of the face, so the scale is turned into a size by the sheet's
    // size and the fitted size is divided back into a scale.
    return typescale::FittedSize(scale * size, TextLineWidth(text, scale, face), room) / size;
}

float DrawTextLine(platform::Sprite* sprite, const platform::Texture* font, const std::string& text, float x, float y,
                   float scale, platform::Color color, Face face)
{
    const lettering::Sheet& sheet = SheetOf(face);
    // Each character's cell is centred on its advance.
    float pen = sheet.inkMargin;
    for (const char c : text) {
        const float advance = sheet.AdvanceOf(c);
        if (c != ' ') {
            // The inked part of the advance (advance less tracking) has its middle at pen +
            // (advance - tracking) / 2; half a cell's width left of that is where the cell starts.
            const float cellLeft = pen + (advance - sheet.tracking) / 2.0f - static_cast<float>(sheet.cellWidth) / 2.0f;
            const platform::Matrix place = platform::Matrix::Scaling(scale, scale, 1.0f) *
                                           platform::Matrix::Translation(x + cellLeft * scale, y, 0.0f);
            // Spaces only move the pen.
            DrawSprite(sprite, font, sheet.CellOf(c), {}, place, color);
        }
        pen += advance;
    }
    return TextLineWidth(text, scale, face);
}
