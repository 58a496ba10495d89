/*
 * Reads a text stage's '@' settings over the given defaults and reports each problem at its line
 * and column. It then turns the name into the form the title shows, and applies tune and look only
 * when no error was reported.
 */
#include "editing/StageSettings.h"

#include <string>

#include "editing/SourceErrors.h"

std::optional<StageDescription> StageSettings(const CharGrid& source, const StageDescription& defaults)
{
    StageDescription stage = defaults;
    SourceErrors errors(source.path);
    for (const auto& [line, text] : source.settings) {
        std::string problem;
        size_t at = 0;
        const bool taken = ParseStageDescriptionLine(text, stage, problem, &at);
        // The column counts the '@' the reader took off.
        const int column = static_cast<int>(at) + 2;
        // A line that is not taken is an error, while a taken line with a problem is only a note.
        // An offset of 0 gives column 2.
        if (!taken) {
            errors.At(line, column, problem);
        } else if (!problem.empty()) {
            errors.NoteAt(line, column, problem);
        }
    }
    // A name that comes from elsewhere (the folder's) is shown like one from the source.
    if (const std::string shown = ShowableStageName(stage.name); shown != stage.name) {
        // Only a name longer than kStageNameLength is reported; other changes ShowableStageName
        // makes are applied silently.
        if (stage.name.size() > kStageNameLength) {
            errors.NoteInFile("the stage is named after its folder, and the title shows the first " +
                              std::to_string(kStageNameLength) + " characters: '" + shown + "'");
        }
        stage.name = shown;
    }
    errors.Finish();
    if (!errors.Empty()) return std::nullopt;
    ApplyTuneAndLook(stage);
    return stage;
}
