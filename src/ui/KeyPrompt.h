#pragma once
#include <string>
#include <vector>

#include "app/Bindings.h"
#include "app/KeyPlate.h"
#include "app/Texts.h"

// The screens' lines that name keys ("↑ JUMP   Z BUBBLE"), built from the keys bound now. The
// game's pictures letter them with the default keys; while every key a line names is bound as the
// picture shows it the screen draws its picture, and once one is not, it letters the same place
// with the keys bound now, in the same style.
namespace ui {

// One key (or a few) and what it does.
struct PromptPart {
    std::vector<Action> keys;   // their first keys, joined by `joiner`
    TextId words{};
    std::string fixedKey;       // a key that is not bound (Escape): named as it stands
    std::string joiner = " ";
    bool arrows = false;        // the arrow keys drawn as arrows
    bool withButton = false;    // the first key, then the controller's button: "P / START"
    bool wordsFirst = false;    // "PRESS ENTER"
};

class CKeyPrompt {
public:
    explicit CKeyPrompt(std::vector<PromptPart> parts) : mParts(std::move(parts)) {}

    // Whether a key the line names is bound otherwise than the game's pictures show it.
    bool Rebound(const Bindings& bindings) const;
    // The line as the keys are bound now: key names to be drawn as keys, words between.
    PlateLine Line(const Bindings& bindings, const CTexts& texts) const;

private:
    std::vector<PromptPart> mParts;
};

} // namespace ui
