#include "editing/StageSheet.h"

CStageSheet::CStageSheet()
{
    mRows.fill(std::string(kMapCols, kEmpty));
}

char CStageSheet::At(StageCellAt at) const
{
    return Inside(at) ? mRows[static_cast<size_t>(at.row)][static_cast<size_t>(at.column)] : kEmpty;
}

void CStageSheet::Set(StageCellAt at, char symbol)
{
    if (Inside(at)) mRows[static_cast<size_t>(at.row)][static_cast<size_t>(at.column)] = symbol;
}

std::string CStageSheet::Bytes() const
{
    std::string bytes;
    bytes.reserve(kMapRows * (kMapCols + 1) + 16);
    for (const std::string& row : mRows) bytes += row + '\n';
    bytes += "start " + std::to_string(mStart.column) + " " + std::to_string(mStart.row) + '\n';
    return bytes;
}
