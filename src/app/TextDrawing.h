#pragma once
#include <string>

#include "app/DisplaySheet.h"
#include "app/FontSheet.h"
#include "platform/Sprite.h"

// The game's two faces of lettering: the text face (files::kFont) for every word but titles, the
// display face (files::kDisplayFont) for titles. The texture a line is drawn from is its face's.
enum class Face { Text, Display };

// The scale that letters a face's sheet at `size` pixels (one of app/TypeScale.h).
constexpr float TextScale(float size)
{
    return size / static_cast<float>(fontsheet::kFontSize);
}
constexpr float DisplayScale(float size)
{
    return size / static_cast<float>(displaysheet::kFontSize);
}

// One line of lettering from `font`, the sheet of `face`: its top-left at (x, y), `scale` times
// the sheet's size. Returns the width it took.
float DrawTextLine(platform::Sprite* sprite, const platform::Texture* font, const std::string& text, float x, float y,
                   float scale, platform::Color color, Face face = Face::Text);
// The width DrawTextLine takes for `text`.
float TextLineWidth(const std::string& text, float scale, Face face = Face::Text);
// How far `text` moves the pen: a line drawn that far to the right of another's start goes on
// where that other would have (runs of one line in different colours).
float TextAdvance(const std::string& text, float scale, Face face = Face::Text);
// `scale`, or as much smaller as `text` needs to be at most `room` wide (typescale::FittedSize).
float FittedScale(const std::string& text, float scale, float room, Face face = Face::Text);
