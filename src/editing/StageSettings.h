#pragma once
#include <optional>

#include "app/StageDescription.h"
#include "editing/CharGrid.h"

// The stage's description from a text stage's settings ("@name = ...", "@tune", "@look",
// "@start"), over `defaults`; a bad setting is reported at its line and the result is empty. A
// name cut to what the title shows is said in one line, and the stage is read on.
std::optional<StageDescription> StageSettings(const CharGrid& source, const StageDescription& defaults);
