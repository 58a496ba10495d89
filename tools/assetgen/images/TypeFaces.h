#pragma once
#include <string>

#include "images/Lettering.h"

// The game's two faces of lettering, DejaVu Sans Bold at the sizes of app/TypeScale.h: the text
// face for every word but titles, the display face (a thicker outline, a gloss, a deeper shadow)
// for titles. A face's look follows from its size, so that a word reads alike wherever it is and
// a smaller sheet of the text face is the same face drawn smaller. Only the fill's colours are
// the caller's: white to ice for words, gold for the names of keys.
struct Fill {
    Rgb top = colours::kWhite;
    Rgb bottom = colours::kWhite;
};

namespace fills {
inline constexpr Fill kIce = {colours::kWhite, Hex(0xE1F5FE)};        // the text face's words
inline constexpr Fill kDisplayIce = {colours::kWhite, Hex(0xB3E5FC)}; // the display face's titles
inline constexpr Fill kKey = {colours::kGold, colours::kGoldDark};    // a key's name, the digits
inline constexpr Fill kNew = {Hex(0xFFF176), Hex(0xFF7043)};          // a result just beaten
inline constexpr Fill kInk = {colours::kOutline, colours::kOutline};  // printed on a light key cap
} // namespace fills

TextStyle TextFace(double size, Fill fill = fills::kIce);
TextStyle DisplayFace(double size, Fill fill = fills::kDisplayIce);

// A face as the pictures that letter in either take it: its look at a size and its words' fill.
struct LetteringFace {
    TextStyle (*style)(double size, Fill fill) = TextFace;
    Fill words = fills::kIce;
};
inline constexpr LetteringFace kTextFace = {TextFace, fills::kIce};
inline constexpr LetteringFace kDisplayFace = {DisplayFace, fills::kDisplayIce};

// `size`, or as much smaller as `text` needs to fit in `room` pixels (typescale::FittedSize).
double FittedSize(const std::string& text, double size, double room);
