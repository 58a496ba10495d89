/*
 * Refuses a folder without Map005.csv (status 2), then replays its proof with CheckProof. Any
 * verdict but Proved gives status 1 with the reason; a proved run prints its play time and gives
 * 0.
 */
#include "solver/CheckCommand.h"

#include <cstdio>

#include "app/Quote.h"
#include "solver/StageProof.h"

int CheckStageFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "Map005.csv", error)) {
        std::fprintf(stderr, "zem-stage: %s: not a stage folder (no Map005.csv)\n", QuotePath(folder).c_str());
        return 2;
    }
    const ProofCheck check = CheckProof(folder);
    if (check.verdict != ProofVerdict::Proved) {
        std::fprintf(stderr, "zem-stage: %s\n", check.reason.c_str());
        return 1;
    }
    std::printf("%s: proved: the author's proof reaches the goal in %ld frames of play (%.1f s)\n",
                QuotePath(folder).c_str(), check.playFrames, static_cast<double>(check.playFrames) / 60.0);
    return 0;
}
