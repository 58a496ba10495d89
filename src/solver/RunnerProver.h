#pragma once
#include "app/StageProver.h"

// The stage prover the game hands its frame: proofs made by replaying the play-test in the same
// process, on silent services, from the title (solver/StageProof.h).
class CRunnerProver final : public StageProver {
public:
    PlayTestStart StartOfPlayTest(const StageDescription& stage) override;
    MadeProof MakeProof(const StageDescription& stage, const std::vector<FrameInput>& frames) override;
};
