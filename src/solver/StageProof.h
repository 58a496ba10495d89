#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameInput.h"
#include "app/PlayTestStart.h"
#include "app/StageDescription.h"
#include "app/StageProver.h"

// An author's proof of a stage, made and checked by replaying it from the title with the stage
// already chosen (zem-headless --stages DIR --stage N --keys FOLDER/proof.keys), in the same
// process on silent services (CStageRunner). Run from the game's data directory.

// The run as the title hands it to `stage` in a proof's replay: what an editor's play-test
// starts from so that the proof made of its keys replays alike.
PlayTestStart StartOfPlayTest(const StageDescription& stage);

// The proof of `frames`, a play-test of `stage` from its first frame to the goal: replayed
// after the title's frames with a recorder, the recording's text when the replay reaches the
// goal without a testing aid (A, C, Z) held, else one line saying why (StageProver::MakeProof).
MadeProof MakeProof(const StageDescription& stage, const std::vector<FrameInput>& frames);

// What the proof in a stage's folder proves of the stage as it is now.
enum class ProofVerdict {
    Proved,     // its replay reaches the goal without a testing aid
    NoProof,    // the folder holds no proof.keys
    Unreadable, // not a regular file, too long, or not a key timeline (the file and line named)
    NotAProof,  // a recording, but tied to no one stage (no "stage" line)
    OtherStage, // made on another stage, or on this one before it changed (the stamps differ)
    NotReached, // the replay no longer reaches the goal, or only with a testing aid
};

struct ProofCheck {
    ProofVerdict verdict = ProofVerdict::NoProof;
    std::string reason;  // one line, empty when proved
    long playFrames = 0; // stage frames to the goal, when proved
};

// Reads FOLDER/proof.keys within a recording's bounds and replays it on the stage in `folder`
// (one of the game's own stage folders or a player's).
ProofCheck CheckProof(const std::filesystem::path& folder);
