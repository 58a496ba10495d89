/*
 * Builds a prompt line from parts that each name keys and words, and tells whether any of those
 * keys has left its defaults. The line alternates segments flagged true for key names and false
 * for words, with a three-space gap between parts and none after the last.
 */
#include "ui/KeyPrompt.h"

namespace ui {

namespace {

constexpr const char* kGap = "   "; // between one key's words and the next key

std::string KeysOf(const PromptPart& part, const Bindings& bindings)
{
    // A part with no actions shows its fixed key text unchanged, whatever the bindings.
    if (part.keys.empty()) return part.fixedKey;
    std::string shown;
    for (Action action : part.keys) {
        if (!shown.empty()) shown += part.joiner;
        shown += FirstKeyLabel(bindings, action, part.arrows);
    }
    if (part.withButton && !bindings.Buttons(part.keys.front()).empty())
        shown += " / " + ButtonLabel(bindings.Buttons(part.keys.front()).front());
    return shown;
}

} // namespace

bool CKeyPrompt::Rebound(const Bindings& bindings) const
{
    for (const PromptPart& part : mParts) {
        if (!KeysAtDefaults(bindings, part.keys)) return true;
    }
    return false;
}

PlateLine CKeyPrompt::Line(const Bindings& bindings, const CTexts& texts) const
{
    PlateLine line;
    for (size_t i = 0; i < mParts.size(); ++i) {
        const PromptPart& part = mParts[i];
        const std::string words = texts.Get(part.words);
        const bool last = i + 1 == mParts.size();
        if (part.wordsFirst) {
            line.push_back({words + " ", false});
            line.push_back({KeysOf(part, bindings), true});
            if (!last) line.push_back({kGap, false});
        } else {
            line.push_back({KeysOf(part, bindings), true});
            // Here the gap rides on the words' segment rather than standing alone.
            line.push_back({" " + words + (last ? "" : kGap), false});
        }
    }
    return line;
}

} // namespace ui
