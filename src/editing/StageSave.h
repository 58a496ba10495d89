#pragma once
#include <filesystem>
#include <string>

#include "editing/StageSheet.h"

// The files of a saved stage besides the grids and "Stage.ini" the game reads: the text stage
// the editor opens again (and zem-stage compiles), and the author's proof that the stage can be
// cleared.
inline constexpr const char* kStageSourceFile = "stage.txt";
inline constexpr const char* kStageProofFile = "proof.keys";

// Saves a sheet as a stage folder the game lists and plays (platform::ReplaceFolder: a reader, or
// a kill at any moment, finds the old folder whole or the new one whole): its five grids under
// the names the game reads, "Stage.ini", "stage.txt" (StageSourceText) and "proof.keys" holding
// `proofText`, or no "proof.keys" when it is empty (an old proof is of the stage as it was).
// Other files of the folder are kept. A sheet without a name is named after its folder. The
// stage is saved as it is, problems and all: CheckSheet says what the game will make of it.
// False, with the reason in `error`, when nothing was changed.
bool SaveStageFolder(const std::filesystem::path& folder, const CStageSheet& sheet, const std::string& proofText,
                     std::string& error);

// A folder's name for a new stage from its name: lower-case letters, digits and '-' (every other
// run of characters one '-'), never empty ("stage"), at most 32 characters.
std::string StageFolderName(const std::string& stageName);
