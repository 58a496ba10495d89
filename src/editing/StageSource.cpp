/*
 * Converts between a sheet and its text stage. StageSourceText writes the header, the settings and
 * the rows. ReadStageSource reads a grid, SheetFromSourceGrid parses its settings over FirstStage
 * with the name cleared, and SheetFromSource copies the rows into a sheet.
 */
#include "editing/StageSource.h"

#include <limits>
#include <sstream>

#include "editing/SheetStart.h"
#include "editing/StageSettings.h"
#include "map/StageLegend.h"

std::string StageSourceText(const CStageSheet& sheet)
{
    const StageProperties& properties = sheet.Properties();
    const platform::Vec2 start = StartPoint(sheet.Start());
    std::ostringstream out;
    out << "; ZEM - a text stage: 36 rows of 350 cells, one symbol a cell, top row first.\n"
        << "; The legend of the symbols is at the top of the game's first stage (data/stage.txt) and in\n"
        << "; the README; zem-stage compiles this file into a stage folder: zem-stage stage.txt FOLDER\n";
    // A sheet without a name writes no @name, and SheetFromSourceGrid reads that back as an empty
    // name.
    if (!properties.name.empty()) out << "@name = " << properties.name << "\n";
    out << "@tune = " << properties.tune << "\n";
    out << "@look = " << properties.look << "\n";
    // Every digit the start needs to read back the same, as the description writes it.
    out.precision(std::numeric_limits<float>::max_digits10);
    out << "@start = " << start.x << " " << start.y << "\n";
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) out << sheet.At({r, c});
        out << "\n";
    }
    return out.str();
}

CStageSheet SheetFromSource(const CharGrid& source, const StageDescription& settings)
{
    CStageSheet sheet;
    // Rows and columns past the stage's size are ignored, and short rows leave kEmpty. Symbols the
    // legend lacks are skipped and keep the empty default.
    for (size_t r = 0; r < source.rows.size() && r < static_cast<size_t>(kMapRows); ++r) {
        const std::string& row = source.rows[r];
        for (size_t c = 0; c < row.size() && c < static_cast<size_t>(kMapCols); ++c) {
            if (FindLegendEntry(row[c]) != nullptr) sheet.Set({static_cast<int>(r), static_cast<int>(c)}, row[c]);
        }
    }
    sheet.SetStart(StartCell(settings.start));
    // SetProperties clamps tune and look and reshapes the name, so the sheet holds what a save
    // would read back.
    sheet.SetProperties({settings.name, settings.tune, settings.look});
    return sheet;
}

std::optional<CStageSheet> SheetFromSourceGrid(const CharGrid& source)
{
    // Without "@name" the stage has none yet; the rest as the game's first stage.
    StageDescription defaults = FirstStage();
    // Clearing the name keeps a stage with no @name nameless instead of giving it the first
    // stage's name.
    defaults.name.clear();
    defaults.ownStage = false;
    const auto settings = StageSettings(source, defaults);
    if (!settings) return std::nullopt;
    return SheetFromSource(source, *settings);
}

std::optional<CStageSheet> ReadStageSource(const std::filesystem::path& path)
{
    const auto grid = ReadCharGrid(path, kMapRows, kMapCols, StageLegendAlphabet());
    // Returns nothing when the reader refused the grid's shape or symbols.
    if (!grid) return std::nullopt;
    return SheetFromSourceGrid(*grid);
}
