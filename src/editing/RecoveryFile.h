#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "editing/StageSheet.h"

// The editor's unsaved work, kept every few seconds so that a crash or a power cut loses little:
// a small text file. Its first line names the format ("zem stage recovery 1"), its second the
// folder the stage was opened from ("origin FOLDER", empty for a new stage; a line break or a
// backslash in it written as \n, \r or \\), then the stage's text stage (StageSourceText). The
// editor writes it with platform::WriteFileAtomically.
struct Recovered {
    CStageSheet sheet;
    std::string originFolder;
};

std::string RecoveryText(const CStageSheet& sheet, const std::string& originFolder);

// Reads a recovery file: a regular file of at most 64 KB (a recovery file is about 13 KB). A bad
// file is named in one line on standard error, with its line and column where there is one;
// nothing is returned then.
std::optional<Recovered> ReadRecovery(const std::filesystem::path& path);
