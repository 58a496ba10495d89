#pragma once
#include <algorithm>

// The sizes the game letters at, in pixels of the face on the 1280 x 720 screen: every word the
// game writes as it runs and every word in the generated pictures is one of these, so that the
// screens read as one family. Two faces share them: the text face (white to ice, a dark outline,
// a soft shadow) for everything but titles, and the display face (thicker outline and a gloss)
// for titles. The steps grow by about a third to a half each, so two sizes on one screen are
// plainly different and never nearly the same.
namespace typescale {

// The text face.
inline constexpr float kSmallPrint = 12.0f; // painted on things in the stage: the signs' boards
inline constexpr float kCaption = 18.0f;    // small print on screens: best results, key hints, keys on caps
inline constexpr float kBody = 24.0f;       // menu rows, times, the result's keys
inline constexpr float kLead = 32.0f;       // a screen's main line: the stage's name, the keys to go on
inline constexpr float kFigure = 44.0f;     // the score's digits; the text face's sheet is drawn at it

// The display face.
inline constexpr float kHeading = 56.0f; // a screen's title: RESULT, OPTIONS, the title's PRESS ENTER
inline constexpr float kBanner = 80.0f;  // the result's and game over's falling letters
inline constexpr float kTitle = 120.0f;  // PAUSE

// A line too wide for its room (a long translation, many keys, a long name) is lettered smaller,
// but not below this.
inline constexpr float kLeastFitted = 10.0f;

// The size a line `width` pixels wide at `size` is lettered at to fit in `room`: its own size
// when it fits, else as much smaller as it takes, down to kLeastFitted.
constexpr float FittedSize(float size, float width, float room)
{
    if (width <= room || width <= 0.0f) return size;
    return std::max(size * room / width, std::min(size, kLeastFitted));
}

} // namespace typescale
