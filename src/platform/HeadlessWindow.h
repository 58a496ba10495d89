#pragma once
#include "platform/Controls.h"
#include "platform/Keyboard.h"
#include "platform/Window.h"

namespace platform {

// A window without a screen: it ends the loop when the (scripted) Escape key goes down, as the
// real window does, unless the controls say a screen takes Escape as its own key now.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(const Keyboard& keyboard, const Controls* controls = nullptr)
        : mKeyboard(keyboard), mpControls(controls)
    {
    }
    bool PumpEvents() override
    {
        const bool down = mKeyboard.IsDown(VK_ESCAPE);
        const bool pressed = down && !mEscapeWasDown;
        mEscapeWasDown = down;
        return !(pressed && (mpControls == nullptr || mpControls->EscapeQuits()));
    }
    bool TakeFocusLost() override { return mKeyboard.IsDown(VK_FOCUS_LOST); }

private:
    const Keyboard& mKeyboard;
    const Controls* mpControls = nullptr;
    bool mEscapeWasDown = false;
};

} // namespace platform
