#pragma once
#include <span>
#include <string>

// What the editor can paint: every cell of the text stage's legend and the hero's start, in ten
// groups that the digit keys choose (a digit pressed again takes the next brush of its group).
namespace editor {

// Not a symbol of the legend: the brush that puts the hero's start.
inline constexpr char kStartBrush = '@';

struct Brush {
    char symbol;
    const char* name; // in the game's lettering
    int group;        // the digit that chooses it
};

std::span<const Brush> Brushes();
// The brush of `symbol`; null when there is none (the empty cell).
const Brush* FindBrush(char symbol);
// What a cell holding `symbol` is called on the status line ("EMPTY" for '.').
std::string CellName(char symbol);
// The next brush of `group` after `current` (the first when `current` is of another group).
char NextInGroup(int group, char current);
// The brush before or after `current` in the whole list, round the ends.
char StepBrush(char current, int direction);

} // namespace editor
