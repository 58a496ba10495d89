/*
 * Finds where a stage stands on the title's list, and reads a folder as a stage. The folder
 * overload compares each game stage's grid folder with the given one. If none matches, it appends
 * the stages read from the folder's parent and searches only those appended. The description
 * overload matches game stages by id, and only for a stage marked as the game's own; anything else
 * goes last.
 */
#include "solver/TitlePlace.h"

namespace {

namespace fs = std::filesystem;

// The folder a stage's grids are in, as one path to compare.
fs::path FolderOf(const StageDescription& stage)
{
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::path(stage.tileMap).parent_path(), error);
    // On failure an empty path comes back, which no absolute folder equals.
    return error ? fs::path() : folder;
}

} // namespace

TitlePlace PlaceOnTitle(const fs::path& folder)
{
    TitlePlace place;
    place.stages = GameStages();
    for (size_t i = 0; i < place.stages.size(); ++i) {
        if (FolderOf(place.stages[i]) == folder) {
            place.index = static_cast<int>(i);
            // The third game stage (index 2) gives 3: it and the two before it are open.
            place.openStages = place.index + 1;
            return place;
        }
    }
    const size_t own = place.stages.size();
    for (auto& stage : PlayerStages(folder.parent_path())) place.stages.push_back(std::move(stage));
    for (size_t i = own; i < place.stages.size(); ++i) {
        if (FolderOf(place.stages[i]) == folder) place.index = static_cast<int>(i);
    }
    return place;
}

TitlePlace PlaceOnTitle(const StageDescription& stage)
{
    TitlePlace place;
    place.stages = GameStages();
    if (stage.ownStage) {
        for (size_t i = 0; i < place.stages.size(); ++i) {
            if (place.stages[i].id == stage.id) {
                place.index = static_cast<int>(i);
                place.openStages = place.index + 1;
                return place;
            }
        }
    }
    place.stages.push_back(stage);
    place.index = static_cast<int>(place.stages.size()) - 1;
    return place;
}

StageDescription StageInFolder(const fs::path& folder)
{
    for (const StageDescription& stage : GameStages()) {
        if (FolderOf(stage) == folder) return stage;
    }
    StageDescription fallback = FirstStage();
    fallback.ownStage = false;
    fallback.name = ShowableStageName(folder.filename().string());
    return ReadStageFolder(folder, PlayerStageId(folder.filename().string()), fallback);
}
