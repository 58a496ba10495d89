#include "editing/StageSheet.h"

#include <algorithm>

#include "app/AssetFiles.h"
#include "app/StageDescription.h"
#include "app/Trim.h"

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

void CStageSheet::SetProperties(const StageProperties& properties)
{
    // A description reads '#' as the start of a comment and drops the blanks around a name: a
    // name that holds them would read back as another.
    std::string name = ShowableStageName(properties.name);
    std::replace(name.begin(), name.end(), '#', '?');
    mProperties.name = Trim(name);
    mProperties.tune = std::clamp(properties.tune, 1, files::kStageTuneCount);
    mProperties.look = std::clamp(properties.look, 1, files::kStageLookCount);
}

std::string CStageSheet::Bytes() const
{
    std::string bytes;
    bytes.reserve(kMapRows * (kMapCols + 1) + 64);
    for (const std::string& row : mRows) bytes += row + '\n';
    bytes += "start " + std::to_string(mStart.column) + " " + std::to_string(mStart.row) + '\n';
    // The name is showable: it holds no line break that could pass for another line.
    bytes += "name " + mProperties.name + '\n';
    bytes += "tune " + std::to_string(mProperties.tune) + " look " + std::to_string(mProperties.look) + '\n';
    return bytes;
}
