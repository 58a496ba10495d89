/*
 * Turns one frame's keys into menu commands and keeps the chosen row. Open and Prime hand the held
 * keys to the key tracker, so Update counts only keys that went down later. Update returns Back
 * alone when a back key is pressed; otherwise it moves the choice before gathering Change and
 * Select.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "platform/Keyboard.h"

namespace ui {

bool MenuCommands::Has(MenuAsk ask) const
{
    return std::any_of(begin(), end(), [ask](const MenuCommand& command) { return command.ask == ask; });
}

MenuKeyMap MenuKeyMap::Rows()
{
    return {{platform::VK_RETURN, platform::VK_SPACE}, {platform::VK_O}, true, true};
}

MenuKeyMap MenuKeyMap::Only(std::initializer_list<int> keys)
{
    return {keys, {}, false, false};
}

void CMenu::Open(const FrameInput& input, int rows)
{
    mRows = std::max(rows, 0);
    mChoice = 0;
    mKeys.Prime(input);
}

void CMenu::SetRows(int rows)
{
    mRows = std::max(rows, 0);
    // The choice is clamped into the new rows: choice 4 with 3 rows becomes 2, and with no rows it
    // becomes 0.
    mChoice = std::clamp(mChoice, 0, std::max(mRows - 1, 0));
}

bool CMenu::AnyPressed(const std::vector<int>& keys) const
{
    return std::any_of(keys.begin(), keys.end(), [this](int key) { return mKeys.Pressed(key); });
}

MenuCommands CMenu::Update(const FrameInput& input)
{
    mKeys.Update(input);
    MenuCommands commands;
    auto add = [&commands](MenuAsk ask, int direction) { commands.items[commands.count++] = {ask, direction}; };
    if (AnyPressed(mKeyMap.back)) {
        add(MenuAsk::Back, 0);
        return commands;
    }
    if (mKeyMap.rowsMove && mRows > 0) {
        // Both can be pressed in one frame: up, then down.
        if (mKeys.Pressed(platform::VK_UP)) mChoice = (mChoice + mRows - 1) % mRows;
        if (mKeys.Pressed(platform::VK_DOWN)) mChoice = (mChoice + 1) % mRows;
    }
    if (mKeyMap.rowsChange) {
        if (mKeys.Pressed(platform::VK_LEFT)) add(MenuAsk::Change, -1);
        if (mKeys.Pressed(platform::VK_RIGHT)) add(MenuAsk::Change, 1);
    }
    if (AnyPressed(mKeyMap.select)) add(MenuAsk::Select, 0);
    return commands;
}

} // namespace ui
