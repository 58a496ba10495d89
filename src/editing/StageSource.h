#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/StageDescription.h"
#include "editing/CharGrid.h"
#include "editing/StageSheet.h"

// A sheet as a text stage (the file zem-stage compiles and an author may edit by hand) and back,
// a stage folder as the game loads it turned back into a sheet, and the sheet a new stage starts
// from.

// The text stage of a sheet: a short header pointing to the legend, the settings "@name" (none
// for a sheet without a name: zem-stage then names the stage after its folder), "@tune",
// "@look" and "@start" (StartPoint of the start cell), then the 36 rows.
std::string StageSourceText(const CStageSheet& sheet);

// Reads a text stage through the stage compiler's reader: its shape, its symbols and its
// settings, each problem named on standard error as "PATH:LINE:COLUMN: ..."; nothing then. The
// stage is not checked: an author opens a stage to mend it.
std::optional<CStageSheet> ReadStageSource(const std::filesystem::path& path);

// A text stage read by the reader (its shape and symbols checked) with its settings, as a sheet;
// a bad setting is named at its line, and nothing is returned then.
std::optional<CStageSheet> SheetFromSourceGrid(const CharGrid& source);

// A checked text stage's rows and the description its settings made (start, name, tune, look) as
// a sheet. A symbol the legend does not know is left out.
CStageSheet SheetFromSource(const CharGrid& source, const StageDescription& settings);

// A stage as the game loads it (any player's stage, or one of the game's own) turned back into a
// sheet through the legend: each cell takes the symbol that stands for all of its codes. A cell
// no symbol stands for is named in one line (the grid file, row and column, the first few; the
// rest counted) and left empty. Nothing when one of its four grids cannot be read.
std::optional<CStageSheet> SheetFromStageFolder(const StageDescription& stage);

// A small new stage: ground along the bottom, the hero's start on it near the left and the goal
// a screen and a half to the right, with its goal area; it passes CheckSheet.
CStageSheet TemplateSheet();
