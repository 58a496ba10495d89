// The game's two faces as sheets of single characters, for words made up as the game runs.
#include "app/DisplaySheet.h"
#include "app/FontSheet.h"
#include "images/Lettering.h"
#include "images/Pictures.h"
#include "images/TypeFaces.h"

namespace pictures {
namespace {

// Each character centred across its cell, on one baseline for every character.
Canvas Sheet(const lettering::Sheet& sheet, const TextStyle& style)
{
    Canvas canvas(sheet.Width(), sheet.Height());
    const auto draw = [&](char c, const std::string& text) {
        const platform::Rect cell = sheet.CellOf(c);
        const TextMetrics metrics = MeasureText(text, style.size);
        const double baseline = cell.top + sheet.cellHeight * static_cast<double>(sheet.baseline);
        DrawTextRun(canvas, text, (cell.left + cell.right) / 2.0 - metrics.advance / 2.0, baseline, style);
    };
    for (char c = lettering::kFirst; c <= lettering::kLast; ++c) {
        if (c != ' ') draw(c, std::string(1, c));
    }
    for (int i = 0; i < lettering::kArrowCount; ++i) {
        draw(static_cast<char>(lettering::kFirstArrow + i), lettering::kArrowGlyphs[i]);
    }
    return canvas;
}

} // namespace

Canvas Font()
{
    // White to ice; the game tints it gold for keys.
    return Sheet(fontsheet::kSheet, TextFace(fontsheet::kFontSize));
}

Canvas DisplayFont()
{
    // The text face's lighter ice: the game tints the names of keys gold, and gold over the titles'
    // deeper ice turns olive at the letters' feet.
    return Sheet(displaysheet::kSheet, DisplayFace(displaysheet::kFontSize, fills::kIce));
}

} // namespace pictures
