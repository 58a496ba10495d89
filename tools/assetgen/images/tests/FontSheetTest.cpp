// The lettering's sheets against their faces: the game spaces characters by the advances each
// sheet keeps (app/FontSheet.h, app/DisplaySheet.h), which must be the face's own, and every
// character with its outline must fit its cell, above and below the sheet's baseline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/DisplaySheet.h"
#include "app/FontSheet.h"
#include "images/Lettering.h"
#include "images/TypeFaces.h"

namespace {

struct SheetCase {
    const char* name;
    const lettering::Sheet& sheet;
    TextStyle style; // the face the sheet is drawn in
};

TEST(FontSheetTest, TheAdvancesAreTheFacesAndEveryCharacterFitsItsCell)
{
    const SheetCase sheets[] = {
        {"text", fontsheet::kSheet, TextFace(fontsheet::kFontSize)},
        {"display", displaysheet::kSheet, DisplayFace(displaysheet::kFontSize)},
    };
    for (const SheetCase& c : sheets) {
        SCOPED_TRACE(c.name);
        const lettering::Sheet& sheet = c.sheet;
        EXPECT_EQ(static_cast<double>(sheet.size), c.style.size);
        const double rim = c.style.outline / 2.0; // the outline's half outside the letters
        const double baseline = sheet.cellHeight * static_cast<double>(sheet.baseline);
        const auto check = [&](const std::string& text, int advance) {
            const TextMetrics metrics = MeasureText(text, sheet.size);
            EXPECT_EQ(std::lround(metrics.advance), advance) << text;
            EXPECT_LE(metrics.width + 2.0 * rim, sheet.cellWidth) << text;
            EXPECT_LE(metrics.above + rim, baseline) << text;
            EXPECT_LE(metrics.below + rim, sheet.cellHeight - baseline) << text;
        };
        for (char ch = lettering::kFirst; ch <= lettering::kLast; ++ch) {
            check(std::string(1, ch), (*sheet.advances)[static_cast<size_t>(ch - lettering::kFirst)]);
        }
        for (const char* arrow : lettering::kArrowGlyphs) check(arrow, sheet.arrowAdvance);
    }
}

} // namespace
