/*
 * Turns a grid of integer codes into text, one digit character per cell ('0' + 7 gives '7') and a
 * line feed after each row, then writes it in binary mode so no line ending is changed.
 */
#include "GridWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The stream is checked after close so that a failed final flush also counts; a single code
    // outside 0 to 9 returns before any file is opened.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write the file\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteDigitGrid(const std::filesystem::path& path, const std::vector<std::vector<int>>& grid)
{
    std::string text;
    for (const auto& row : grid) {
        for (const int code : row) {
            if (code < 0 || code > 9) {
                std::fprintf(stderr, "%s: code %d does not fit one digit\n", path.string().c_str(), code);
                return false;
            }
            text += static_cast<char>('0' + code);
        }
        text += '\n';
    }
    return WriteText(path, text);
}
