#pragma once
#include "app/LetteringSheet.h"
#include "app/TypeScale.h"

// The display face's sheet (files::kDisplayFont), for the titles the game letters as it runs
// (a screen's title in the player's language, the title's call with the bound key): drawn at the
// heading's size, the only one the game letters titles at, so they show at the sheet's own pixels.
namespace displaysheet {

inline constexpr double kFontSize = typescale::kHeading;
inline constexpr lettering::Advances kAdvances = {
    20, 26, 29, 47, 39, 56, 49, 17, 26, 26, 29, 47, 21, 23, 21, 20, 39, 39, 39, 39, 39, 39,
    39, 39, 39, 39, 22, 22, 47, 47, 47, 32, 56, 43, 43, 41, 46, 38, 38, 46, 47, 21, 21, 43,
    36, 56, 47, 48, 41, 48, 43, 40, 38, 45, 43, 62, 43, 41, 41, 26, 20, 26, 47, 28,
};
inline constexpr uint8_t kArrowAdvance = 47;

// W with the display face's thicker outline; room above the baseline for the caps' outline and
// below it for the descenders and the deeper shadow. Little tracking: the face's side bearings
// keep a letter's outline off its neighbour's fill, and a title set wide would read as another
// face than the pictures' titles.
inline constexpr lettering::Sheet kSheet{
    static_cast<float>(kFontSize), 80, 84, &kAdvances, kArrowAdvance, 2.0f, 6.0f, 0.65f};

} // namespace displaysheet
