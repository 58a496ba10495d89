#include "app/StageProof.h"

#include <sstream>

#include "app/DataStamp.h"
#include "platform/RegularFile.h"
#include "platform/UserFiles.h"

namespace {

// A proof's "stage" line comes right after its two lines of comment.
constexpr size_t kStampLookBytes = 4096;
// A stamp is 16 hex digits; no proof holds a longer one.
constexpr size_t kMostStampChars = 32;

} // namespace

std::filesystem::path StageFolderOf(const StageDescription& stage)
{
    return std::filesystem::path(stage.tileMap).parent_path();
}

std::filesystem::path ProofFileOf(const StageDescription& stage)
{
    return StageFolderOf(stage) / kProofFileName;
}

std::string ReadProofStamp(const std::filesystem::path& file)
{
    std::string text;
    if (!platform::ReadAtMost(file, kStampLookBytes, text)) return {};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first, stamp, more;
        if (!(words >> first)) continue;
        if (first != "stage") {
            // The stamp comes before the keys; a line of anything else but the other stamps ends the look.
            if (first == "data" || first == "stages" || first == "open") continue;
            return {};
        }
        if (!(words >> stamp) || stamp.size() > kMostStampChars) return {};
        return stamp;
    }
    return {};
}

bool AuthorCleared(const StageDescription& stage)
{
    const std::string proved = ReadProofStamp(ProofFileOf(stage));
    return !proved.empty() && proved == ProofStageStamp(stage);
}

bool SaveProof(const StageDescription& stage, const std::string& text, std::string& problem)
{
    return platform::WriteFileAtomically(ProofFileOf(stage), text, problem);
}
