/*
 * Joins each row's integers with commas and ends every row, the last one too, with a line feed; an
 * empty grid gives an empty string.
 */
#include "editing/GridCsv.h"

std::string CsvGridText(const std::vector<std::vector<int>>& grid)
{
    std::string text;
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ',';
            text += std::to_string(row[c]);
        }
        text += '\n';
    }
    return text;
}
