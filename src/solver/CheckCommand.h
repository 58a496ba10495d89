#pragma once
#include <filesystem>

// zem-stage --check FOLDER: replays the author's proof in FOLDER (FOLDER/proof.keys) on the stage
// as it is now. Run from the game's data directory. Says in one line on standard output that the
// proof holds and returns 0; else says why in one line on standard error and returns 1 (no proof,
// a damaged one, another stage's proof, a run that no longer reaches the goal), or 2 when FOLDER
// is no stage folder.
int CheckStageFolder(const std::filesystem::path& folder);
