#pragma once
#include <array>
#include <initializer_list>
#include <vector>

#include "app/FrameInput.h"
#include "app/MenuKeys.h"

// The screens' menus: rows, the chosen one, and the keys that work them, read in one way. A menu
// sees a key as pressed when it is down now and was not at its last look, so reading it leaves
// the rules' press flags alone, and a key held as the menu opens is no press until it is let go.
namespace ui {

enum class MenuAsk { Nothing, Change, Select, Back };

struct MenuCommand {
    MenuAsk ask = MenuAsk::Nothing;
    int direction = 0; // for Change: -1 or 1
};

// What one frame's keys asked, in the order they are to be carried out: Back alone, or a change
// each way and a selection. Up and Down have already moved the choice.
struct MenuCommands {
    std::array<MenuCommand, 3> items{};
    int count = 0;

    const MenuCommand* begin() const { return items.data(); }
    const MenuCommand* end() const { return items.data() + count; }
    bool Has(MenuAsk ask) const;
};

// Which keys do what. By default: Up and Down choose a row (round the ends), Left and Right
// change it, Enter or Space selects, O goes back.
struct MenuKeyMap {
    std::vector<int> select;
    std::vector<int> back;
    bool rowsMove = true;
    bool rowsChange = true;

    static MenuKeyMap Rows();
    // A screen with no rows: only keys that select (`keys`), nothing to move or change.
    static MenuKeyMap Only(std::initializer_list<int> keys);
};

class CMenu {
public:
    explicit CMenu(MenuKeyMap keys = MenuKeyMap::Rows()) : mKeyMap(std::move(keys)) {}

    // Opens on the first row; the keys held now are taken as already seen.
    void Open(const FrameInput& input, int rows);
    // Takes the keys held now as already seen, as after a wait that read keys its own way.
    void Prime(const FrameInput& input) { mKeys.Prime(input); }
    // Once a frame: moves the choice and says what else the keys asked.
    MenuCommands Update(const FrameInput& input);

    int Choice() const { return mChoice; }
    int Rows() const { return mRows; }
    void SetRows(int rows);

private:
    bool AnyPressed(const std::vector<int>& keys) const;

    MenuKeyMap mKeyMap;
    CMenuKeys mKeys;
    int mRows = 0;
    int mChoice = 0;
};

} // namespace ui
