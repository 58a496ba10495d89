/*
 * Forwards both prover calls to the free functions of solver/StageProof.h; the :: selects those
 * over these members.
 */
#include "solver/RunnerProver.h"

#include "solver/StageProof.h"

PlayTestStart CRunnerProver::StartOfPlayTest(const StageDescription& stage)
{
    return ::StartOfPlayTest(stage);
}

MadeProof CRunnerProver::MakeProof(const StageDescription& stage, const std::vector<FrameInput>& frames)
{
    return ::MakeProof(stage, frames);
}
