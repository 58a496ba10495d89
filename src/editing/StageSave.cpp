/*
 * Writes an edited sheet out as a stage folder and derives folder names for new stages.
 * SaveStageFolder compiles the sheet's five layers to CSV, adds the description and the text
 * stage, and passes every file to platform::ReplaceFolder in a single call.
 */
#include "editing/StageSave.h"

#include <cctype>
#include <vector>

#include "app/AssetFiles.h"
#include "app/StageDescription.h"
#include "editing/GridCsv.h"
#include "editing/SheetCompile.h"
#include "editing/StageSource.h"
#include "platform/FolderSwap.h"

namespace {

// Checked before each letter is added, so a name stops at 32 letters; a '-' written just before
// the cut is trimmed afterwards.
constexpr size_t kFolderNameLength = 32;

// The folder's own name, also when it is given with a slash at its end.
std::string FolderName(const std::filesystem::path& folder)
{
    std::filesystem::path named = folder.lexically_normal();
    // "stages/abc/" normalizes to an empty filename, so its parent "stages/abc" gives "abc"; a
    // root path has no relative part and is left as it is.
    if (!named.has_filename() && named.has_relative_path()) named = named.parent_path();
    return named.filename().string();
}

} // namespace

bool SaveStageFolder(const std::filesystem::path& folder, const CStageSheet& sheet, const std::string& proofText,
                     std::string& error)
{
    // Fields the sheet does not hold keep the first stage's values; ownStage is cleared.
    StageDescription stage = FirstStage();
    stage.ownStage = false;
    stage.name = sheet.Properties().name.empty() ? ShowableStageName(FolderName(folder)) : sheet.Properties().name;
    stage.tune = sheet.Properties().tune;
    stage.look = sheet.Properties().look;
    stage.start = StartPoint(sheet.Start());
    const StageLayers layers = CompileSheet(sheet);
    std::vector<platform::FolderFile> files{
        {files::kTileMapName, CsvGridText(layers.tiles)},
        {files::kEnemyMapName, CsvGridText(layers.enemies)},
        {files::kScoreMapName, CsvGridText(layers.scores)},
        {files::kRecoveryMapName, CsvGridText(layers.heals)},
        {files::kSignMapName, CsvGridText(layers.signs)},
        {files::kStageDescriptionName, FormatStageDescription(stage)},
        {kStageSourceFile, StageSourceText(sheet)},
    };
    std::vector<std::string> dropped;
    // An empty proof puts the proof file among those removed, so a proof of the earlier stage does
    // not stay beside the new grids.
    if (proofText.empty()) {
        dropped.emplace_back(kStageProofFile);
    } else {
        files.push_back({kStageProofFile, proofText});
    }
    return platform::ReplaceFolder(folder, files, dropped, error);
}

std::string StageFolderName(const std::string& stageName)
{
    std::string name;
    bool dash = false; // a run of other characters waiting to be written as one '-'
    for (const char c : stageName) {
        const auto u = static_cast<unsigned char>(c);
        // The u < 0x80 test makes bytes above ASCII separators whatever the locale. "My Stage #2"
        // gives "my-stage-2", and leading separators write no '-' because the name is still empty.
        if (std::isalnum(u) && u < 0x80) {
            if (dash && !name.empty()) name += '-';
            dash = false;
            if (name.size() >= kFolderNameLength) break;
            name += static_cast<char>(std::tolower(u));
        } else {
            dash = true;
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name.empty() ? "stage" : name;
}
