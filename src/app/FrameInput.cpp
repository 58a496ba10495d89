/*
 * Builds a frame's input from the keyboard's held keys and pointer, and lets callers hold keys by
 * hand. Key codes outside 0 to kKeyCount-1 are never stored and always read as not held.
 */
#include "app/FrameInput.h"

#include "platform/Keyboard.h"

FrameInput FrameInput::Read(const platform::Keyboard* keyboard)
{
    FrameInput input;
    if (keyboard == nullptr) return input;
    for (int vk = 0; vk < kKeyCount; ++vk) {
        if (keyboard->IsDown(vk)) input.mHeld.set(static_cast<size_t>(vk));
    }
    input.mPointer = keyboard->Pointer();
    return input;
}

bool FrameInput::Held(int virtualKey) const
{
    return virtualKey >= 0 && virtualKey < kKeyCount && mHeld.test(static_cast<size_t>(virtualKey));
}

void FrameInput::Hold(int virtualKey)
{
    if (virtualKey >= 0 && virtualKey < kKeyCount) mHeld.set(static_cast<size_t>(virtualKey));
}
