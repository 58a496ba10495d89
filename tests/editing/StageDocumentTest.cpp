// The stage an author edits: every edit keeps the text stage's rules, and undoing every step gives
// back the stage as it was, redoing them the stage as it became.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editing/StageDocument.h"
#include "map/StageLegend.h"

namespace {

// Builds a document from a default sheet with only the given symbols set and the start placed, so
// every case begins with an empty history; the start defaults to the top-left cell.
CStageDocument WithCells(const std::vector<std::pair<StageCellAt, char>>& cells, StageCellAt start = {0, 0})
{
    CStageSheet sheet;
    for (const auto& [at, symbol] : cells) sheet.Set(at, symbol);
    sheet.SetStart(start);
    return CStageDocument(sheet);
}

// Reads every one of the kMapRows by kMapCols cells and counts those equal to symbol; the tests
// use it to hold the rule that a sheet has at most one goal marker 'G'.
int Count(const CStageSheet& sheet, char symbol)
{
    int count = 0;
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) count += sheet.At({r, c}) == symbol ? 1 : 0;
    }
    return count;
}

// Each case paints a single cell on a fresh document and checks whether Paint reports a change,
// the listed cells afterwards, that there is never more than one 'G', and that a placed symbol
// adds exactly one undo step while a refused one adds none.
TEST(StageDocument, EachPlacementKeepsTheRules)
{
    const StageCellAt at{5, 5};
    struct Case {
        const char* what;
        std::vector<std::pair<StageCellAt, char>> before;
        StageCellAt start;
        StageCellAt paint;
        char symbol;
        bool placed;
        std::vector<std::pair<StageCellAt, char>> after;
    };
    // The blocks run down and to the right: a big star at 5,5 covers 5,5 to 6,6, so the cells 5,6,
    // 6,5 and 6,6 are emptied, and a heart at 4,4 covers 5,5, so it is removed when another heart
    // goes there. For the same reason a big star in the last row or the last column is refused.
    const Case cases[] = {
        {"a big star clears its block", {{{5, 6}, '*'}, {{6, 5}, '='}, {{6, 6}, 'w'}}, {0, 0}, at, '$', true,
         {{{5, 5}, '$'}, {{5, 6}, '.'}, {{6, 5}, '.'}, {{6, 6}, '.'}}},
        {"a heart overlapping another's block takes it away", {{{4, 4}, '+'}}, {0, 0}, at, '+', true,
         {{{4, 4}, '.'}, {{5, 5}, '+'}}},
        {"ground in a heart's block takes the heart away", {{{5, 5}, '+'}}, {0, 0}, {6, 6}, '=', true,
         {{{5, 5}, '.'}, {{6, 6}, '='}}},
        {"a big star past the stage's foot is refused", {}, {0, 0}, {kMapRows - 1, 3}, '$', false,
         {{{kMapRows - 1, 3}, '.'}}},
        {"a big star past the stage's end is refused", {}, {0, 0}, {3, kMapCols - 1}, '$', false,
         {{{3, kMapCols - 1}, '.'}}},
        {"another goal marker moves the goal", {{{10, 10}, 'G'}}, {0, 0}, {20, 20}, 'G', true,
         {{{10, 10}, '.'}, {{20, 20}, 'G'}}},
        {"ground on the hero's start is refused", {}, at, at, '#', false, {{at, '.'}}},
        {"an enemy wall on the start is allowed: the hero passes it", {}, at, at, '|', true, {{at, '|'}}},
        {"a symbol the legend does not know is refused", {}, {0, 0}, at, 'Q', false, {{at, '.'}}},
        {"outside the stage nothing is placed", {}, {0, 0}, {-1, 5}, '=', false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStageDocument document = WithCells(c.before, c.start);
        const std::vector<StageCellAt> stroke{c.paint};
        // The case outside the stage lists no cells to check afterwards, so At is never asked
        // about row -1.
        EXPECT_EQ(document.Paint(stroke, c.symbol), c.placed);
        for (const auto& [cell, symbol] : c.after) EXPECT_EQ(document.Sheet().At(cell), symbol) << cell.row << "," << cell.column;
        EXPECT_LE(Count(document.Sheet(), 'G'), 1);
        EXPECT_EQ(document.History().UndoSteps(), c.placed ? 1u : 0u);
    }
}

// A start on a tile or past the last column is refused and leaves the start as it was; a start on
// an empty cell is accepted as one undo step, and Undo puts it back at 2,2.
TEST(StageDocument, TheStartStaysOutOfTiles)
{
    CStageDocument document = WithCells({{{8, 8}, '='}}, {2, 2});
    EXPECT_FALSE(document.SetStart({8, 8}));
    // Column kMapCols is one past the last column.
    EXPECT_FALSE(document.SetStart({8, kMapCols}));
    EXPECT_TRUE(document.SetStart({7, 8}));
    EXPECT_EQ(document.Sheet().Start(), (StageCellAt{7, 8}));
    document.Undo();
    EXPECT_EQ(document.Sheet().Start(), (StageCellAt{2, 2}));
}

// A stroke, a fill and a paste each count as one undo step, however many cells they touch.
TEST(StageDocument, AStrokeAFillAndAPasteAreOneStepEach)
{
    CStageDocument document;
    const std::vector<StageCellAt> stroke{{30, 0}, {30, 1}, {30, 2}, {30, 3}};
    ASSERT_TRUE(document.Paint(stroke, '='));
    ASSERT_TRUE(document.Fill({31, 3}, {33, 0}, '#'));
    // Copy reads the rectangle row by row into one string, here four rows of four symbols.
    const SheetClip clip = document.Copy({30, 0}, {33, 3});
    ASSERT_TRUE(document.Paste({20, 100}, clip));
    EXPECT_EQ(document.History().UndoSteps(), 3u);
    EXPECT_EQ(document.Copy({20, 100}, {23, 103}).symbols, clip.symbols);
    EXPECT_EQ(clip.symbols, "====" "####" "####" "####");
    // Big stars fill every other cell, so each keeps its block.
    ASSERT_TRUE(document.Fill({0, 0}, {3, 3}, '$'));
    // Sixteen cells give four stars, at rows 0 and 2 and columns 0 and 2.
    EXPECT_EQ(document.Copy({0, 0}, {3, 3}).symbols, "$.$." "...." "$.$." "....");
}

// Random edits of every kind, then every step undone and redone.
// A move takes the rectangle whole (a big star with its block), leaves its old place empty and is
// one step; where it overlaps itself the moved cells win.
TEST(StageDocument, AMoveTakesTheRectangleAndLeavesItsPlaceEmptyInOneStep)
{
    // The start at 30,0 has ground at 31,0; the star at 10,10 and the ground at 11,12 are both
    // inside the rectangle running from 10,10 to 11,12.
    CStageDocument document = WithCells({{{10, 10}, '$'}, {{11, 12}, '='}, {{31, 0}, '='}}, {30, 0});
    const std::string before = document.Sheet().Bytes();
    // The rectangle of rows 10 to 11 and columns 10 to 12 moves one column right, to start at
    // 10,11. Cell 11,12 is in both the old and the new place, so it takes the moved cell from
    // 11,11, which is empty; 10,10 is left behind empty.
    ASSERT_TRUE(document.Move({11, 12}, {10, 10}, {10, 11}));
    EXPECT_EQ(document.History().UndoSteps(), 1u);
    EXPECT_EQ(document.Sheet().At({10, 11}), '$');
    EXPECT_EQ(document.Sheet().At({11, 13}), '=');
    EXPECT_EQ(document.Sheet().At({10, 10}), '.');
    EXPECT_EQ(document.Sheet().At({11, 12}), '.');
    ASSERT_TRUE(document.Undo());
    // Bytes covers the whole sheet, so this shows that one Undo restores every cell the move
    // touched.
    EXPECT_EQ(document.Sheet().Bytes(), before);
}

// Ten seeded runs of 150 random edits. Cells may fall one past any edge, and the symbols include
// one the legend lacks, so refused edits are mixed in with accepted ones.
TEST(StageDocument, UndoingEveryStepGivesTheFirstStageBackAndRedoingTheLast)
{
    std::string symbols;
    for (const LegendEntry& entry : StageLegend()) symbols += entry.symbol;
    symbols += "Q"; // one the legend does not know
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto any = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        // any(kMapRows + 2) - 1 ranges from -1 to kMapRows, which is one cell outside the stage at
        // either end.
        auto cell = [&] { return StageCellAt{any(kMapRows + 2) - 1, any(kMapCols + 2) - 1}; };
        CStageDocument document = WithCells({{{30, 40}, 'G'}, {{31, 0}, '='}}, {29, 0});
        const std::string first = document.Sheet().Bytes();
        size_t steps = 0;
        for (int edit = 0; edit < 150; ++edit) {
            const char symbol = symbols[static_cast<size_t>(any(static_cast<int>(symbols.size())))];
            bool changed = false;
            // any(7) picks one of seven kinds: cases 0 to 5, and Erase for 6.
            switch (any(7)) {
            case 0: {
                std::vector<StageCellAt> stroke;
                for (int n = any(8) + 1; n > 0; --n) stroke.push_back(cell());
                changed = document.Paint(stroke, symbol);
                break;
            }
            case 1: changed = document.Fill(cell(), cell(), symbol); break;
            case 2: changed = document.Paste(cell(), document.Copy(cell(), cell())); break;
            case 3: changed = document.SetStart(cell()); break;
            case 4:
                // The tune and look drawn here range from -1 to 3, so some fall outside the range
                // that SetProperties brings values into.
                changed = document.SetProperties({std::string(1, symbol) + "name", any(5) - 1, any(5) - 1});
                break;
            case 5: changed = document.Move(cell(), cell(), cell()); break;
            default: changed = document.Erase(std::vector<StageCellAt>{cell()}); break;
            }
            steps += changed ? 1 : 0;
            ASSERT_LE(Count(document.Sheet(), 'G'), 1);
        }
        const std::string last = document.Sheet().Bytes();
        // steps counts only the edits that returned true, so the history must hold one step for
        // each change and none for each refusal.
        ASSERT_EQ(document.History().UndoSteps(), steps);
        while (document.Undo()) {}
        EXPECT_EQ(document.Sheet().Bytes(), first);
        while (document.Redo()) {}
        EXPECT_EQ(document.Sheet().Bytes(), last);
        // An edit after an undo leaves nothing to redo.
        document.Undo();
        // Picks a top-row cell that is not the start, because ground on the start is refused, and
        // paints whichever of '#' and '=' differs from that cell, so the paint always changes it.
        const StageCellAt spot = document.Sheet().Start() == StageCellAt{0, 0} ? StageCellAt{0, 1} : StageCellAt{0, 0};
        ASSERT_TRUE(document.Paint(std::vector<StageCellAt>{spot}, document.Sheet().At(spot) == '#' ? '=' : '#'));
        EXPECT_EQ(document.History().RedoSteps(), 0u);
    }
}

// SetProperties stores the name as the game shows it: the leading space dropped, upper-cased, the
// newline and '#' turned into '?', and cut to 31 characters. Tune 9 is lowered to 3 and look 0 is
// raised to 1.
TEST(StageDocument, PropertiesAreKeptAsTheGameShowsThemAndChangeInOneStep)
{
    CStageDocument document;
    const StageProperties first = document.Sheet().Properties();
    ASSERT_TRUE(document.SetProperties({" castle\nof#doom, far too long for the title's line", 9, 0}));
    const StageProperties kept{"CASTLE?OF?DOOM, FAR TOO LONG FO", 3, 1};
    EXPECT_EQ(document.Sheet().Properties(), kept);
    // Values equal to the current ones return false and add no step.
    EXPECT_FALSE(document.SetProperties(kept)); // nothing changed: no step
    // The properties are part of Bytes, so a change to them alone makes the sheet differ from a
    // default one.
    EXPECT_NE(document.Sheet().Bytes(), CStageSheet().Bytes());
    EXPECT_EQ(document.History().UndoSteps(), 1u);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Sheet().Properties(), first);
    EXPECT_EQ(document.Sheet(), CStageSheet());
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.Sheet().Properties(), kept);
}

// Paint alternates between '=' and '#', so each call changes the cell and makes a step; with ten
// more edits than the history holds, only kMostSteps can be undone.
TEST(StageDocument, TheHistoryKeepsItsLatestStepsUndoable)
{
    CStageDocument document;
    const size_t edits = CEditHistory::kMostSteps + 10;
    for (size_t i = 0; i < edits; ++i) document.Paint(std::vector<StageCellAt>{{5, 5}}, i % 2 == 0 ? '=' : '#');
    size_t undone = 0;
    while (document.Undo()) ++undone;
    EXPECT_EQ(undone, CEditHistory::kMostSteps);
    EXPECT_GE(undone, 1000u);
}

} // namespace
