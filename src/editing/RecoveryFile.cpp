/*
 * Writes and reads the editor's recovery file. RecoveryText puts down the header line, the escaped
 * origin line and then the sheet's text stage. ReadRecovery checks the size, the header and the
 * origin line in that order, then hands the rest to CharGridFromText and SheetFromSourceGrid.
 * Escaped and Unescaped undo each other for the three escapes, so the folder name always stays on
 * one line.
 */
#include "editing/RecoveryFile.h"

#include <algorithm>
#include <cstdio>

#include "app/Quote.h"
#include "editing/CharGrid.h"
#include "editing/StageSource.h"
#include "map/StageLegend.h"
#include "platform/RegularFile.h"

namespace {

constexpr const char* kHeader = "zem stage recovery 1";
constexpr const char* kOrigin = "origin ";
constexpr size_t kMaxRecoveryBytes = 64 * 1024;

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// False at a backslash that starts none of the three escapes.
bool Unescaped(const std::string& text, std::string& out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash as the last character reads as '\0', which starts no escape, so the text is
        // refused.
        const char next = i + 1 < text.size() ? text[++i] : '\0';
        if (next == '\\') out += '\\';
        else if (next == 'n') out += '\n';
        else if (next == 'r') out += '\r';
        else return false;
    }
    return true;
}

// The next line of `text` from `at` (without its line break), moving `at` past it; false at the end.
bool NextLine(const std::string& text, size_t& at, std::string& line)
{
    if (at >= text.size()) return false;
    // When no line feed follows, find gives npos and min turns it into the text's end, so the last
    // line needs no break; `at` then lands one past the size, and the next call reports the end.
    const size_t end = std::min(text.find('\n', at), text.size());
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
}

} // namespace

std::string RecoveryText(const CStageSheet& sheet, const std::string& originFolder)
{
    return std::string(kHeader) + "\n" + kOrigin + Escaped(originFolder) + "\n" + StageSourceText(sheet);
}

std::optional<Recovered> ReadRecovery(const std::filesystem::path& path)
{
    const std::string shown = QuotePath(path);
    std::string text;
    std::string problem;
    // Asking for one byte over the limit tells a file of exactly kMaxRecoveryBytes apart from a
    // larger one, which the size test below refuses.
    if (!platform::ReadAtMost(path, kMaxRecoveryBytes + 1, text, problem)) {
        std::fprintf(stderr, "%s: cannot read the recovery file (%s)\n", shown.c_str(), problem.c_str());
        return std::nullopt;
    }
    if (text.size() > kMaxRecoveryBytes) {
        std::fprintf(stderr, "%s: larger than %zu bytes, too large for a recovery file\n", shown.c_str(),
                     kMaxRecoveryBytes);
        return std::nullopt;
    }
    size_t at = 0;
    std::string header;
    std::string origin;
    if (!NextLine(text, at, header) || header != kHeader) {
        std::fprintf(stderr, "%s:1: not a stage recovery file (its first line is not '%s')\n", shown.c_str(),
                     kHeader);
        return std::nullopt;
    }
    std::string originLine;
    // rfind from position 0 tests for the "origin " prefix; an empty folder after it is allowed.
    if (!NextLine(text, at, originLine) || originLine.rfind(kOrigin, 0) != 0 ||
        !Unescaped(originLine.substr(std::string(kOrigin).size()), origin)) {
        std::fprintf(stderr, "%s:2: expected 'origin FOLDER'\n", shown.c_str());
        return std::nullopt;
    }
    // The stage itself is a text stage from the third line on: its messages name this file's lines.
    const auto grid = CharGridFromText(std::string_view(text).substr(std::min(at, text.size())), path.string(), 2,
                                       kMapRows, kMapCols, StageLegendAlphabet());
    if (!grid) return std::nullopt;
    auto sheet = SheetFromSourceGrid(*grid);
    if (!sheet) return std::nullopt;
    return Recovered{std::move(*sheet), origin};
}
