#pragma once
#include <string>
#include <vector>

#include "app/BestResults.h"
#include "app/FrameInput.h"
#include "app/StageDescription.h"
#include "app/TapLatch.h"
#include "app/Texts.h"
#include "platform/Sprite.h"

// The choice of stage on the title: the game's own stages are open up to the first one not yet
// cleared, a player's own stages always; Left and Right move the choice among the open ones. A
// player's stage chosen shows under its name whether its author has cleared it as it is now
// (StageProof.h), once there are words to say it with (SetTexts).
class CStagePicker {
public:
    // `chosen` starts the choice (the stage played last); the stages up to `openUpTo` are open
    // whatever the results say.
    void Init(const std::vector<StageDescription>* stages, const CBestResultsFile* bests, int chosen, int openUpTo = -1);
    // The words of the author's mark; none, no mark.
    void SetTexts(const CTexts* texts);
    // Left or Right pressed (the rules' test, made of both every frame) moves the choice; true
    // when it moved.
    bool Update(const FrameInput& input, TapLatch& latch);
    int Choice() const { return mChoice; }
    bool IsOpen(int index) const;
    // How many stages can be chosen from.
    int OpenCount() const;

    // The room the plate takes; nothing while only one stage is open.
    platform::Vec2 PlateSize() const;
    // The chosen stage's number and name on a dark plate centred at (centreX, top), with arrows
    // toward the open stages on either side; nothing while only one stage is open.
    void Draw(platform::Sprite* sprite, const platform::Texture* font, const platform::Texture* plate, float centreX,
              float top) const;

private:
    int Step(int direction) const;
    // The chosen stage's line: an arrow toward open stages on the left, its number and name, and
    // one on the right.
    struct ChosenLine {
        std::string left, name, right;
    };
    ChosenLine Line() const;
    // The author's mark of the chosen stage: empty for one of the game's own, or without words.
    std::string Mark() const;
    // Looks at the chosen stage's proof once, when it is first chosen.
    void LookAtProof();

    const std::vector<StageDescription>* mpStages = nullptr;
    const CBestResultsFile* mpBests = nullptr;
    int mChoice = 0;
    int mOpenUpTo = -1;
    const CTexts* mpTexts = nullptr;
    enum class Proof : signed char { NotLooked, Cleared, NotCleared };
    std::vector<Proof> mProofs; // by stage
};

// How many of the game's own stages are open with these results: the first, and each after a
// cleared one.
int OpenOwnStages(const std::vector<StageDescription>& stages, const CBestResultsFile* bests);
