// Small players' stages for the end-to-end tests: text stages compiled by zem-stage into a
// stages folder of a temporary directory.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Process.h"
#include "support/TempDir.h"

inline const std::string kStageTool = std::string(ZEM_RUN_DIR) + "/zem-stage";

// The rows of a text stage with ground rows 34 and 35 over `groundColumns` and a goal marker at
// `goalColumn` (standing on the ground).
inline std::vector<std::string> GroundRows(const std::vector<std::pair<int, int>>& groundColumns, int goalColumn)
{
    std::vector<std::string> rows(36, std::string(350, '.'));
    for (const auto& [from, to] : groundColumns) {
        for (int c = from; c < to; ++c) {
            rows[34][static_cast<size_t>(c)] = '=';
            rows[35][static_cast<size_t>(c)] = '#';
        }
    }
    rows[33][static_cast<size_t>(goalColumn)] = 'G';
    return rows;
}

// A text stage of those rows, its description lines first (the hero's start at the left when
// they give none).
inline std::string TextStageOf(const std::vector<std::string>& rows, const std::string& description)
{
    std::string text = description;
    if (text.find("@start") == std::string::npos) text += "@start = 200 1300\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

inline std::string TextStage(const std::string& name, const std::vector<std::pair<int, int>>& groundColumns,
                             int goalColumn)
{
    return TextStageOf(GroundRows(groundColumns, goalColumn), "@name = " + name + "\n");
}

// The folder of the players' stages in `dir`.
inline std::filesystem::path StagesFolder(const TempDir& dir)
{
    return dir.Path() / "data/zem/stages";
}

// A player's stage folder made from a text stage by the stage compiler (again, over an earlier one).
inline std::filesystem::path PlayerStage(const TempDir& dir, const std::string& folder, const std::string& text)
{
    const std::filesystem::path source = dir.Write(folder + ".txt", text);
    const std::filesystem::path stage = StagesFolder(dir) / folder;
    const auto compiled = RunCommand(kStageTool + " " + source.string() + " " + stage.string());
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    return stage;
}
