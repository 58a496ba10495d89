// The game's lettering at run time: a line too wide for its room is lettered smaller, and each
// face spaces its characters by its own sheet.
#include <gtest/gtest.h>

#include "app/TextDrawing.h"
#include "app/TypeScale.h"
#include "platform/HeadlessDevice.h"
#include "platform/RecordingSprite.h"

namespace {

TEST(TypeScaleTest, ALineTooWideIsLetteredSmallerDownToTheLeastSize)
{
    const struct {
        float size, width, room, fitted;
    } cases[] = {
        {typescale::kBody, 300.0f, 300.0f, typescale::kBody},         // just fits
        {typescale::kBody, 100.0f, 300.0f, typescale::kBody},         // never grows
        {typescale::kLead, 600.0f, 300.0f, typescale::kLead / 2},     // in proportion
        {typescale::kLead, 3000.0f, 300.0f, typescale::kLeastFitted}, // no smaller than the least
        {typescale::kBody, 0.0f, 0.0f, typescale::kBody},             // an empty line in no room
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(typescale::FittedSize(c.size, c.width, c.room), c.fitted)
            << c.size << " px, " << c.width << " wide in " << c.room;
    }
}

TEST(TextDrawingTest, EachFaceLettersFromItsOwnCellsAndSpacesByItsOwnAdvances)
{
    const struct {
        Face face;
        const lettering::Sheet& sheet;
    } faces[] = {{Face::Text, fontsheet::kSheet}, {Face::Display, displaysheet::kSheet}};
    platform::HeadlessDevice device;
    platform::RecordingSprite sprite(device);
    platform::HeadlessTexture font("font", 1280, 420);
    constexpr float kScale = 0.5f;
    for (const auto& f : faces) {
        sprite.ClearDraws();
        const float width = DrawTextLine(&sprite, &font, "Wa", 100.0f, 20.0f, kScale, 0xFFFFFFFF, f.face);
        EXPECT_FLOAT_EQ(width, TextLineWidth("Wa", kScale, f.face));
        const auto& draws = sprite.Draws();
        ASSERT_EQ(draws.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const platform::Rect cell = f.sheet.CellOf("WA"[i]);
            EXPECT_EQ(draws[i].source.left, cell.left);
            EXPECT_EQ(draws[i].source.top, cell.top);
            EXPECT_EQ(draws[i].source.right, cell.right);
            EXPECT_FLOAT_EQ(draws[i].transform.m[0][0], kScale);
            EXPECT_FLOAT_EQ(draws[i].transform.m[3][1], 20.0f);
        }
        // Each cell is centred on its character's advance: the two are half of both apart.
        EXPECT_FLOAT_EQ(draws[1].transform.m[3][0] - draws[0].transform.m[3][0],
                        kScale * (f.sheet.AdvanceOf('W') + f.sheet.AdvanceOf('A')) / 2.0f);
    }
}

} // namespace
