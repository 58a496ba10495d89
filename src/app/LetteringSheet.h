#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

// A sheet of single characters of one face at one size, for words the game makes up as it runs:
// the printable ASCII characters from ' ' to '_' (lower case shows as upper case) in 16 columns
// of 4 rows of cells, and in a fifth row the four arrows, which the game's strings name with the
// control characters 1 to 4 (kArrowLeft ...). The face is proportional, as the pictures' words
// are: each character's advance is its own (the face's at the sheet's size), and its cell holds
// it centred on that advance. The game reads these sizes and zem-assetgen draws into them.
namespace lettering {

inline constexpr char kFirst = ' ';
inline constexpr char kLast = '_';
inline constexpr int kColumns = 16;
inline constexpr int kRows = 5;
inline constexpr char kFirstArrow = '\x01';
inline constexpr int kArrowCount = 4;
// The arrows as drawn (UTF-8), in the order of their control characters.
inline constexpr const char* kArrowGlyphs[kArrowCount] = {"\u2190", "\u2192", "\u2191", "\u2193"};

using Advances = std::array<uint8_t, kLast - kFirst + 1>;

// The character as a sheet holds it: upper case for lower, '?' for one it does not hold.
constexpr char SheetCharacter(char c)
{
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= kFirstArrow && c < kFirstArrow + kArrowCount) return c;
    return c < kFirst || c > kLast ? '?' : c;
}

struct Sheet {
    float size = 0.0f; // the size the face is drawn at
    int cellWidth = 0; // the widest character (W) with its outline
    int cellHeight = 0;
    const Advances* advances = nullptr; // ' ' to '_', in pixels; the generator's test holds them to the face
    uint8_t arrowAdvance = 0;
    float tracking = 0.0f;  // room added between characters, for their outlines
    float inkMargin = 0.0f; // and before the first and after the last
    float baseline = 0.75f; // of the cell's height, from its top: one baseline for every character

    constexpr int Width() const { return kColumns * cellWidth; }
    constexpr int Height() const { return kRows * cellHeight; }

    // How far a character moves the pen at the sheet's size, its tracking included.
    constexpr float AdvanceOf(char c) const
    {
        c = SheetCharacter(c);
        const uint8_t advance = c < kFirst ? arrowAdvance : (*advances)[static_cast<std::size_t>(c - kFirst)];
        return static_cast<float>(advance) + tracking;
    }

    // The cell of a character; '?' for one the sheet does not hold.
    constexpr platform::Rect CellOf(char c) const
    {
        c = SheetCharacter(c);
        const int index = c < kFirst ? 4 * kColumns + (c - kFirstArrow) : c - kFirst;
        const int column = index % kColumns;
        const int row = index / kColumns;
        return {column * cellWidth, row * cellHeight, (column + 1) * cellWidth, (row + 1) * cellHeight};
    }
};

} // namespace lettering

// The arrows in the game's strings.
inline constexpr const char* kArrowLeft = "\x01";
inline constexpr const char* kArrowRight = "\x02";
inline constexpr const char* kArrowUp = "\x03";
inline constexpr const char* kArrowDown = "\x04";
