#pragma once
#include <string>
#include <vector>

// A stage grid's file the way the game's loader reads it (map/StageFiles.h): one line per row,
// comma-separated decimal integers, no header, a line feed after every row.
std::string CsvGridText(const std::vector<std::vector<int>>& grid);
