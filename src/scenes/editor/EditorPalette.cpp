/*
 * A fixed table of brushes that the editor's palette functions search and step through. Brushes()
 * returns the whole table in order, which is also the order DrawBar lays out. The lookups compare
 * symbols one at a time, so an unknown symbol simply finds nothing.
 */
#include "scenes/editor/EditorPalette.h"

#include <array>

namespace editor {

namespace {

// Brushes of one group sit next to each other in the table; NextInGroup and DrawBar's group labels
// depend on that order.
constexpr std::array<Brush, 23> kBrushes{{
    {'=', "GRASS GROUND", 1},
    {'#', "SOIL", 1},
    {'%', "STONE", 1},
    {'-', "PLANK", 2},
    {'^', "SPIKES", 3},
    {'|', "ENEMY WALL", 4},
    {'w', "WALKER", 5},
    {'j', "JUMPER", 5},
    {'f', "FLYER", 5},
    {'s', "SLIME", 5},
    {'*', "SMALL STAR", 6},
    {'$', "BIG STAR", 6},
    {'+', "HEART", 7},
    {'1', "SIGN: WALK", 8},
    {'2', "SIGN: JUMP", 8},
    {'3', "SIGN: BUBBLE", 8},
    {'4', "SIGN: FORM", 8},
    {'5', "SIGN: PLATFORM", 8},
    {'6', "SIGN: PIT", 8},
    {'7', "SIGN: GOAL", 8},
    {'G', "GOAL", 9},
    {'g', "GOAL AREA", 9},
    {kStartBrush, "HERO'S START", 0},
}};

} // namespace

std::span<const Brush> Brushes()
{
    return kBrushes;
}

const Brush* FindBrush(char symbol)
{
    for (const Brush& brush : kBrushes) {
        if (brush.symbol == symbol) return &brush;
    }
    return nullptr;
}

std::string CellName(char symbol)
{
    const Brush* brush = FindBrush(symbol);
    return brush != nullptr ? brush->name : "EMPTY";
}

// If `current` is the last brush of its group, the loop ends with nothing taken and the result
// wraps to the first of the group. For example, group 5 from 's' gives 'w'. A group with no
// brushes returns `current` unchanged.
char NextInGroup(int group, char current)
{
    const Brush* now = FindBrush(current);
    char first = 0;
    bool takeNext = false;
    for (const Brush& brush : kBrushes) {
        if (brush.group != group) continue;
        if (first == 0) first = brush.symbol;
        if (takeNext) return brush.symbol;
        if (now != nullptr && now->group == group && brush.symbol == current) takeNext = true;
    }
    return first != 0 ? first : current;
}

char StepBrush(char current, int direction)
{
    const int count = static_cast<int>(kBrushes.size());
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (kBrushes[static_cast<size_t>(i)].symbol == current) index = i;
    }
    // Wraps at both ends. From index 0 with direction -1, ((-1) % 23 + 23) % 23 = 22, which is the
    // hero's start. An unknown `current` counts as index 0.
    index = ((index + direction) % count + count) % count;
    return kBrushes[static_cast<size_t>(index)].symbol;
}

} // namespace editor
