/*
 * Reads a stage source of character rows into a CharGrid, checking its shape. ReadCharGrid reads
 * the file within a bound and passes the text to CharGridFromText. CharGridFromText keeps the
 * rows, the "@" settings, and each row's source line in lines, and sends every problem to
 * SourceErrors. After all problems are listed it returns nothing at all. ReportCellError uses
 * lines to point later errors at a cell's place in the file.
 */
#include "editing/CharGrid.h"

#include <algorithm>
#include <cstdio>

#include "editing/SourceErrors.h"
#include "app/Quote.h"
#include "platform/RegularFile.h"

namespace {

// A source is a few dozen kilobytes; anything far larger is not a source at all.
constexpr size_t kMaxSourceBytes = 1 << 20;
// A stage has four settings; lines of settings past this many are named as errors and not kept.
constexpr size_t kMaxSettings = 16;

} // namespace

std::string QuoteChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Printable ASCII is shown quoted; anything else is shown as hex, so a tab reads "byte 0x09".
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", byte);
    return text;
}

void ReportCellError(const CharGrid& grid, int row, int column, const std::string& message)
{
    // row must index grid.lines; the column is shown counting from 1.
    std::fprintf(stderr, "%s:%d:%d: %s\n", QuotePath(grid.path).c_str(), grid.lines[row], column + 1, message.c_str());
}

std::optional<CharGrid> ReadCharGrid(const std::filesystem::path& path, int rowCount, int columnCount,
                                     std::string_view alphabet)
{
    const std::string shownPath = path.string();
    // Read within a bound, and only from a regular file: a pipe or a device may never end.
    std::string text;
    std::string problem;
    if (!platform::ReadAtMost(path, kMaxSourceBytes + 1, text, problem)) {
        std::fprintf(stderr, "%s: cannot read the file (%s)\n", QuotePath(shownPath).c_str(), problem.c_str());
        return std::nullopt;
    }
    if (text.size() > kMaxSourceBytes) {
        std::fprintf(stderr, "%s: larger than %zu bytes, too large for a source file\n", QuotePath(shownPath).c_str(),
                     kMaxSourceBytes);
        return std::nullopt;
    }
    return CharGridFromText(text, shownPath, 0, rowCount, columnCount, alphabet);
}

std::optional<CharGrid> CharGridFromText(std::string_view text, const std::string& path, int linesBefore,
                                         int rowCount, int columnCount, std::string_view alphabet)
{
    CharGrid grid;
    grid.path = path;
    SourceErrors errors(grid.path);
    // linesBefore offsets the numbering, so a grid cut from a larger text reports its lines where
    // they are in that text.
    int line = linesBefore;
    for (size_t start = 0; start < text.size();) {
        // With no newline left, find gives npos, the min clips it to the end, and start then
        // passes the end so the loop stops; a closing newline adds no empty row.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string row(text.substr(start, end - start));
        start = end + 1;
        ++line;
        if (!row.empty() && row.back() == '\r') row.pop_back();
        // Blank and ';' lines are skipped, so they may sit between rows without counting as rows.
        if (row.empty() || row.front() == ';') continue;
        if (row.front() == '@') {
            if (grid.settings.size() == kMaxSettings) {
                errors.At(line, 1, "more than " + std::to_string(kMaxSettings) + " settings");
                continue;
            }
            // A setting keeps its line number and the text after the '@'.
            grid.settings.emplace_back(line, row.substr(1));
            continue;
        }
        const int rowIndex = static_cast<int>(grid.rows.size());
        if (rowIndex == rowCount) {
            errors.At(line, 1, "more than " + std::to_string(rowCount) + " rows");
            // Reading stops at the first extra row, so later lines, settings among them, are not
            // looked at.
            break;
        }
        // Only the first columnCount cells are checked for unknown characters; the row's length is
        // reported just below.
        for (size_t i = 0; i < row.size() && i < static_cast<size_t>(columnCount); ++i) {
            if (alphabet.find(row[i]) == std::string_view::npos) {
                errors.At(line, static_cast<int>(i) + 1, "unknown character " + QuoteChar(row[i]));
            }
        }
        if (row.size() != static_cast<size_t>(columnCount)) {
            // The error points just past the last good cell: with 20 columns, a row of 18 is
            // marked at column 19 and a row of 25 at column 21.
            const int column = static_cast<int>(std::min<size_t>(row.size(), columnCount)) + 1;
            errors.At(line, column,
                      "row " + std::to_string(rowIndex) + " has " + std::to_string(row.size()) + " cells, expected " +
                          std::to_string(columnCount));
        }
        grid.rows.push_back(std::move(row));
        grid.lines.push_back(line);
    }
    if (grid.rows.size() < static_cast<size_t>(rowCount)) {
        // The shortfall is reported on the line after the last one read.
        errors.At(line + 1, 1, "expected " + std::to_string(rowCount) + " rows, found " +
                                   std::to_string(grid.rows.size()));
    }
    errors.Finish();
    if (!errors.Empty()) return std::nullopt;
    return grid;
}
