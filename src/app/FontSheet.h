#pragma once
#include "app/LetteringSheet.h"
#include "app/TypeScale.h"

// The text face's sheet (files::kFont), for the words the game makes up as it runs: lettering at
// the text face's largest size, drawn smaller for the others, so it is never magnified.
namespace fontsheet {

using lettering::kArrowCount;
using lettering::kArrowGlyphs;
using lettering::kColumns;
using lettering::kFirst;
using lettering::kFirstArrow;
using lettering::kLast;
using lettering::SheetCharacter;

inline constexpr int kCellWidth = 56;
inline constexpr int kCellHeight = 64;
inline constexpr int kSheetWidth = kColumns * kCellWidth;
inline constexpr int kSheetHeight = lettering::kRows * kCellHeight;

inline constexpr double kFontSize = typescale::kFigure;
inline constexpr lettering::Advances kAdvances = {
    15, 20, 23, 37, 31, 44, 38, 13, 20, 20, 23, 37, 17, 18, 17, 16, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 18, 18, 37, 37, 37, 26, 44, 34, 34, 32, 37, 30, 30, 36, 37, 16, 16, 34,
    28, 44, 37, 37, 32, 37, 34, 32, 30, 36, 34, 49, 34, 32, 32, 20, 16, 20, 37, 22,
};
inline constexpr uint8_t kArrowAdvance = 37;
inline constexpr float kTracking = 3.0f;
inline constexpr float kInkMargin = 4.0f;

inline constexpr lettering::Sheet kSheet{
    static_cast<float>(kFontSize), kCellWidth, kCellHeight, &kAdvances, kArrowAdvance, kTracking, kInkMargin};

inline float AdvanceOf(char c)
{
    return kSheet.AdvanceOf(c);
}

inline platform::Rect CellOf(char c)
{
    return kSheet.CellOf(c);
}

} // namespace fontsheet
