#pragma once
#include <optional>

#include "app/StageDescription.h"
#include "editing/CharGrid.h"
#include "editing/SheetCompile.h"

// Turns the checked stage source into the five grids (editing/SheetCompile.h, which the editor
// shares) and checks them as the game checks a player's stage (map/StageCheck.h) and holds them
// to its limits (map/StageLimits.h): 2 x 2 items have their block to themselves, there is one
// goal marker, the hero starts (its box centred on `start`) in the open above ground, and no
// screen holds too much. Problems are reported at their line and column of the source; nothing is
// returned then. Past a limit's warning the stage is compiled, with the warning.
std::optional<StageLayers> CompileStage(const CharGrid& source, platform::Vec2 start = {200.0f, 1300.0f});

// Reads, checks and compiles the text stage `source` into `folder`: its grids and its
// description, put in place in one change (platform/FolderSwap.h). Every problem is reported on
// standard error; false then.
bool CompileStageFolder(const std::filesystem::path& source, const std::filesystem::path& folder,
                        const StageDescription& defaults);
