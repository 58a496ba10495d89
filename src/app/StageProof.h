#pragma once
#include <filesystem>
#include <string>

#include "app/StageDescription.h"

// An author's proof of a stage: a recording of the author's play-test, from the title with the
// stage already chosen to the goal without the testing aids, kept in the stage's folder. It is
// tied to the stage by its "stage" line (ProofStageStamp), so it holds as long as nothing that
// decides play changes.

inline constexpr const char* kProofFileName = "proof.keys";

// The folder the stage's grids are in, and its proof's file there.
std::filesystem::path StageFolderOf(const StageDescription& stage);
std::filesystem::path ProofFileOf(const StageDescription& stage);

// The stamp the proof in `file` names on its "stage" line, read from the file's first few
// kilobytes alone (a proof writes it at its top); empty when there is no such file or line.
std::string ReadProofStamp(const std::filesystem::path& file);

// Whether the stage's author cleared it as it is now: its folder holds a proof whose stamp is the
// stage's own. Decided from the stamps, without playing the proof (the title asks it).
bool AuthorCleared(const StageDescription& stage);

// Keeps `text` (a proof made of a play-test of `stage`) as the stage's proof, written atomically;
// false with the reason in `problem`.
bool SaveProof(const StageDescription& stage, const std::string& text, std::string& problem);
