// A stage folder as the game loads it, turned back into the symbols of a sheet.
#include <cstdio>
#include <memory>
#include <string>

#include "app/Quote.h"
#include "editing/SheetStart.h"
#include "editing/StageSource.h"
#include "map/StageFiles.h"
#include "map/StageGrid.h"
#include "map/StageLegend.h"

namespace {

// Cells no symbol stands for beyond these many are only counted.
constexpr int kNamedCells = 5;

struct FolderGrids {
    StageGrid tiles = {};
    StageGrid enemies = {};
    StageGrid scores = {};
    StageGrid heals = {};
    StageGrid signs = {};
};

bool SameCell(const StageCell& a, const StageCell& b)
{
    return a.tile == b.tile && a.enemy == b.enemy && a.score == b.score && a.heal == b.heal && a.sign == b.sign;
}

// The one symbol whose codes are the cell's, or 0.
char SymbolFor(const StageCell& cell)
{
    for (const LegendEntry& entry : StageLegend()) {
        if (SameCell(entry.cell, cell)) return entry.symbol;
    }
    return 0;
}

// Whether a code of one grid alone has a symbol.
bool AloneHasSymbol(int StageCell::*field, int code)
{
    StageCell cell;
    cell.*field = code;
    return SymbolFor(cell) != 0;
}

struct Layer {
    int StageCell::*field;
    const std::string* file;
    const StageGrid* grid;
};

} // namespace

std::optional<CStageSheet> SheetFromStageFolder(const StageDescription& stage)
{
    const auto grids = std::make_unique<FolderGrids>();
    bool read = LoadStageCsv(stage.tileMap, grids->tiles);
    read = LoadStageCsv(stage.enemyMap, grids->enemies) && read;
    read = LoadStageCsv(stage.scoreMap, grids->scores) && read;
    read = LoadStageCsv(stage.recoveryMap, grids->heals) && read;
    if (!read) return std::nullopt;
    // Signs are optional: an unreadable sign grid is named by its reader and shows no signs.
    if (!stage.signMap.empty()) LoadStageCsv(stage.signMap, grids->signs);

    const Layer layers[] = {{&StageCell::tile, &stage.tileMap, &grids->tiles},
                            {&StageCell::enemy, &stage.enemyMap, &grids->enemies},
                            {&StageCell::score, &stage.scoreMap, &grids->scores},
                            {&StageCell::heal, &stage.recoveryMap, &grids->heals},
                            {&StageCell::sign, &stage.signMap, &grids->signs}};
    CStageSheet sheet;
    int unnamed = 0;
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) {
            StageCell cell;
            for (const Layer& layer : layers) cell.*layer.field = (*layer.grid)[r][c];
            if (const char symbol = SymbolFor(cell); symbol != 0) {
                sheet.Set({r, c}, symbol);
                continue;
            }
            if (unnamed++ >= kNamedCells) continue;
            // Named in the grid that makes it so: one whose code has no symbol, or else the second
            // grid holding a code (two things in one cell, which one symbol cannot say).
            const Layer* first = nullptr;
            const Layer* at = nullptr;
            for (const Layer& layer : layers) {
                const int code = cell.*layer.field;
                if (code == 0) continue;
                if (!AloneHasSymbol(layer.field, code)) {
                    at = &layer;
                    break;
                }
                if (first == nullptr) {
                    first = &layer;
                } else if (at == nullptr) {
                    at = &layer;
                }
            }
            if (at == nullptr) at = first != nullptr ? first : &layers[0];
            const int code = cell.*at->field;
            std::string why = "no symbol of the text stage stands for code " + std::to_string(code);
            if (first != nullptr && first != at && AloneHasSymbol(at->field, code)) {
                why = "code " + std::to_string(code) + " here and code " + std::to_string(cell.*first->field) +
                      " in " + QuotePath(*first->file) + ": no one symbol of the text stage stands for both";
            }
            std::fprintf(stderr, "zem: %s:%d:%d: %s; the cell is left empty\n", QuotePath(*at->file).c_str(), r + 1,
                         c + 1, why.c_str());
        }
    }
    if (unnamed > kNamedCells) {
        std::fprintf(stderr, "zem: %s: %d more cells no symbol stands for are left empty\n",
                     QuotePath(stage.tileMap).c_str(), unnamed - kNamedCells);
    }
    sheet.SetStart(StartCell(stage.start));
    sheet.SetProperties({stage.name, stage.tune, stage.look});
    return sheet;
}
