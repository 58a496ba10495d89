#pragma once
#include <array>
#include <string>

#include "app/Geometry.h"

// A stage as its author edits it: the text stage's 36 rows of 350 symbols of the legend
// (map/StageLegend.h), the cell the hero starts in, and the settings of its description.
struct StageCellAt {
    int row = 0;
    int column = 0;
    bool operator==(const StageCellAt&) const = default;
};

// What the stage's description says besides its grids and start: the name the title shows, and
// one of the game's tunes and looks (1-based, app/AssetFiles.h).
struct StageProperties {
    std::string name;
    int tune = 1;
    int look = 1;
    bool operator==(const StageProperties&) const = default;
};

class CStageSheet {
public:
    static constexpr char kEmpty = '.';

    CStageSheet();

    static bool Inside(StageCellAt at) { return at.row >= 0 && at.row < kMapRows && at.column >= 0 && at.column < kMapCols; }
    // The symbol at a cell; kEmpty outside the stage.
    char At(StageCellAt at) const;
    void Set(StageCellAt at, char symbol);

    StageCellAt Start() const { return mStart; }
    void SetStart(StageCellAt at) { mStart = at; }

    const StageProperties& Properties() const { return mProperties; }
    // Keeps the name as the title shows it (ShowableStageName; a '#' as '?', no blanks around it)
    // and the tune and look among the game's own, so that what the sheet holds is what a saved
    // stage reads back.
    void SetProperties(const StageProperties& properties);

    // The rows one after another, then the start and the properties: what two sheets must share to
    // be the same stage.
    std::string Bytes() const;
    bool operator==(const CStageSheet&) const = default;

private:
    std::array<std::string, kMapRows> mRows;
    StageCellAt mStart;
    StageProperties mProperties;
};
