#pragma once
#include <cstdint>

#include "app/Random.h"
#include "app/TapLatch.h"
#include "platform/Types.h"

// What a stage inherits from the run when the title starts it, as a proof replayed from the
// title has it: the run's random sequence as the title leaves it, the rules' press flags, the
// values the frame hands between scenes, and the reading every clock reading of the stage takes
// in the replay (a jumping enemy seeds the sequence from the clock as its stage starts, and
// again after a continue; so does the result screen). An editor's play-test started from it
// (CGameFrameConstruct::StartPlayTest, just before the stage scene is made) plays every frame
// as the proof made of its keys will.
struct PlayTestStart {
    RandomSequence random;
    TapLatch latch;
    int32_t score = 0;
    int32_t scoreTotal = 0;
    platform::Vec2 respawnPos;
    uint32_t clockReading = 0;
};
