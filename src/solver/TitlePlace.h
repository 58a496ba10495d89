#pragma once
#include <filesystem>
#include <vector>

#include "app/StageDescription.h"

// Where a stage is among what the title lists: the game's own, or the player's stages beside it,
// and how many of the game's own are open for it to be chosen.
struct TitlePlace {
    std::vector<StageDescription> stages;
    int index = -1; // -1: the title would not list it
    int openStages = 1;
};

// The stage in `folder` (absolute and canonical) on the title: one of the game's own stage
// folders, or a folder among a player's stages (those of its parent folder).
TitlePlace PlaceOnTitle(const std::filesystem::path& folder);

// The stage in `folder` (absolute and canonical) as the title would describe it: one of the
// game's own, or a player's stage named after its folder, without looking at the folders beside it.
StageDescription StageInFolder(const std::filesystem::path& folder);

// `stage` on the title: the game's own where it is one of them, else after the game's own.
TitlePlace PlaceOnTitle(const StageDescription& stage);
