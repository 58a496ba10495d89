#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Writes a grid of single-digit codes the way the title's loader reads it:
// one character per cell ('0' + code), a line feed after every row.
bool WriteDigitGrid(const std::filesystem::path& path, const std::vector<std::vector<int>>& grid);
