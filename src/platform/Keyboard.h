#pragma once

namespace platform {

// Virtual-key codes the game reads.
enum VirtualKey : int {
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_A = 65,
    VK_C = 67,
    VK_G = 71,
    VK_H = 72, // the ghost on or off, on the pause screen (the game's own addition)
    VK_M = 77,
    VK_N = 78, // the next stage, on the result screen (the game's own addition)
    VK_O = 79, // the options, from the title and the pause screen (the game's own addition)
    VK_P = 80, // pause (the game's own addition)
    VK_Z = 90,
    // Not a key: set in a recorded or scripted run for the frame in which the window lost the
    // focus, so that a replay pauses where the run paused.
    VK_FOCUS_LOST = 255,
};

// The keys the stage editor reads as they are printed on the keyboard, whatever the bindings:
// letters, digits and a few others. Their codes lie where no key the rules know does, so a
// stage never sees them.
enum EditorKey : int {
    EK_A = 160, // EK_A + n is the n-th letter, to EK_A + 25
    EK_0 = 186, // EK_0 + n is the digit n, to EK_0 + 9
    EK_CTRL = 196,
    EK_SHIFT,
    EK_DELETE,
    EK_BACKSPACE,
    EK_TAB,
    EK_F1,
    EK_PAGE_UP,
    EK_PAGE_DOWN,
    EK_PLUS,
    EK_MINUS,
    EK_LEFT, // the arrows, Enter and Space as keys, not as the actions they may be bound to
    EK_RIGHT,
    EK_UP,
    EK_DOWN,
    EK_ENTER,
    EK_SPACE,
    EK_END, // one past the last
};
inline constexpr int EditorLetter(char letter) { return EK_A + (letter - 'A'); }
inline constexpr int EditorDigit(int digit) { return EK_0 + digit; }

// The mouse as read once per frame, in the game's 1280 x 720 picture: where it points (-1 when
// it is outside the picture), the buttons held and the wheel's turns since the last frame
// (positive away from the player).
struct PointerState {
    int x = -1;
    int y = -1;
    bool left = false;
    bool right = false;
    bool middle = false;
    int wheel = 0;
    bool operator==(const PointerState&) const = default;
};

// The keyboard as read once per frame.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool IsDown(int virtualKey) const = 0;
    // None on a keyboard without a mouse (scripted runs).
    virtual PointerState Pointer() const { return {}; }
};

} // namespace platform
