#pragma once
#include <vector>

#include "app/FrameInput.h"

// A stage played from the stage editor. While it is on, the stage goes back to the editor
// instead of its result, game over or the title (Escape or M leave at once), and keeps what was
// played: from the stage's own start and without a testing aid, a run to the goal is the
// author's proof that the stage can be cleared.
struct PlayTest {
    bool active = false;
    bool fromStart = false; // the hero began at the stage's own start
    std::vector<FrameInput> frames; // every frame of the stage as played, from its first
    bool reachedGoal = false;
    bool aided = false; // a testing aid (A, C, Z) was used
    bool gameOver = false;
};
