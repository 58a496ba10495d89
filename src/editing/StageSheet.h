#pragma once
#include <array>
#include <string>

#include "app/Geometry.h"

// A stage as its author edits it: the text stage's 36 rows of 350 symbols of the legend
// (map/StageLegend.h) and the cell the hero starts in.
struct StageCellAt {
    int row = 0;
    int column = 0;
    bool operator==(const StageCellAt&) const = default;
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

    // The rows one after another, then the start: what two sheets must share to be the same stage.
    std::string Bytes() const;
    bool operator==(const CStageSheet&) const = default;

private:
    std::array<std::string, kMapRows> mRows;
    StageCellAt mStart;
};
