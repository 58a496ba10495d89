#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/FrameInput.h"
#include "app/PlayTestStart.h"
#include "app/StageDescription.h"

// A proof made of a play-test: its text when the play-test's keys, replayed from the title,
// reach the goal without the testing aids; else nothing and one line saying why.
struct MadeProof {
    std::optional<std::string> text;
    std::string reason;
};

// What the stage editor asks of the game to make a stage's proof: the start of a play-test and
// the proof made of its keys. The editor sits below the code that replays runs, so whoever starts
// the frame hands it one (CGameFrameConstruct::Start); the frame lends it to its scenes.
class StageProver {
public:
    virtual ~StageProver() = default;

    // The run as the title hands it to `stage` when a proof is replayed: start the play-test from
    // it (CGameFrameConstruct::StartPlayTest) and it plays as its proof will.
    virtual PlayTestStart StartOfPlayTest(const StageDescription& stage) = 0;

    // Replays `frames` (the play-test's, from the stage's first frame to the goal; a frame in which
    // the window lost the focus holds platform::VK_FOCUS_LOST) from the title with `stage`, as its
    // files are now, already chosen, and records them. The proof ends at the goal; frames after it
    // are left out. No proof when a testing aid (A, C, Z) is held on the way or the goal is not
    // reached: the reason says which, and where.
    virtual MadeProof MakeProof(const StageDescription& stage, const std::vector<FrameInput>& frames) = 0;
};
