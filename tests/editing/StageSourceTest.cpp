// A sheet as a text stage and back, a stage folder back into a sheet, and the sheet a new stage
// starts from.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/AssetFiles.h"
#include "editing/GridCsv.h"
#include "editing/SheetCompile.h"
#include "editing/StageSource.h"
#include "map/StageLegend.h"
#include "support/TempDir.h"

namespace {

// A sheet of every symbol scattered about (not a playable stage: the text holds any sheet).
CStageSheet ScatteredSheet(unsigned seed, const std::string& name)
{
    // Puts 3000 random symbols from the legend's alphabet on random cells, where a later symbol
    // may land on a cell already set, then picks a random start and a tune and look each from 1 to
    // 3.
    std::mt19937 random(seed);
    const std::string symbols = StageLegendAlphabet();
    CStageSheet sheet;
    for (int n = 0; n < 3000; ++n) {
        sheet.Set({static_cast<int>(random() % kMapRows), static_cast<int>(random() % kMapCols)},
                  symbols[random() % symbols.size()]);
    }
    sheet.SetStart({static_cast<int>(random() % kMapRows), static_cast<int>(random() % kMapCols)});
    sheet.SetProperties({name, static_cast<int>(random() % 3) + 1, static_cast<int>(random() % 3) + 1});
    return sheet;
}

TEST(StageSource, ASheetReadsBackFromItsTextTheSame)
{
    TempDir dir;
    // The names cover quotes and '=' inside a name, an empty name, and a name of 32 characters.
    for (const auto& [seed, name] : {std::pair{1u, std::string("CASTLE OF 'DOOM' = 2")}, {2u, std::string()},
                                     {3u, std::string("A NAME OF THIRTY-TWO CHARACTERS!")}}) {
        SCOPED_TRACE(seed);
        const CStageSheet sheet = ScatteredSheet(seed, name);
        // Writes the text and reads it back; the read must print nothing to stderr and must match
        // by its bytes as well as by equality.
        const auto path = dir.Write("stage" + std::to_string(seed) + ".txt", StageSourceText(sheet));
        testing::internal::CaptureStderr();
        const auto read = ReadStageSource(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Bytes(), sheet.Bytes());
        EXPECT_EQ(*read, sheet);
    }
}

TEST(StageSource, ABadTextStageIsNamedAtItsPlace)
{
    // Each bad text is the template's text with one change, so the message can name an exact line
    // and column after the file path.
    const std::string good = StageSourceText(TemplateSheet());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // Only the first occurrence of from is replaced.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
        const char* message; // after the path
    } cases[] = {
        {"a symbol the legend does not know", replaced("\n.....", "\n..Q.."), ":8:3: unknown character 'Q'"},
        {"a tune the game has not", replaced("@tune = 1", "@tune = 9"), ":5:9: 'tune' needs a number from 1 to 3"},
        {"a row short", good.substr(0, good.size() - 351), ":43:1: expected 36 rows, found 35"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.Write("bad.txt", c.text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ReadStageSource(path).has_value());
        // The message goes to stderr once: the path, then the place and the reason, then a
        // newline.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), path.string() + c.message + "\n");
    }
    testing::internal::CaptureStderr();
    // A file that does not exist gives no sheet; only the start of its message is checked.
    EXPECT_FALSE(ReadStageSource(dir.Path() / "missing.txt").has_value());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind((dir.Path() / "missing.txt").string() + ": cannot read the file", 0), 0u) << err;
}

// The grids a folder holds, drawn with one code per cell.
void WriteFolder(const TempDir& dir, const StageLayers& layers)
{
    // Writes the five compiled grids as CSV text under castle/, using the file names that the
    // folder reader expects.
    dir.Write("castle/Map005.csv", CsvGridText(layers.tiles));
    dir.Write("castle/EnemyMap005.csv", CsvGridText(layers.enemies));
    dir.Write("castle/ScoreMap005.csv", CsvGridText(layers.scores));
    dir.Write("castle/RecoveryMap005.csv", CsvGridText(layers.heals));
    dir.Write("castle/SignMap005.csv", CsvGridText(layers.signs));
}

TEST(StageSource, AFolderTurnsBackIntoItsSheetAndACellNoSymbolStandsForIsLeftEmpty)
{
    TempDir dir;
    CStageSheet sheet = ScatteredSheet(4, "CASTLE");
    StageLayers layers = CompileSheet(sheet);
    WriteFolder(dir, layers);
    // The folder has grids but no description, so the name, tune, look and start are filled in
    // from the sheet before the grids are turned back into a sheet.
    StageDescription stage = ReadStageFolder(dir.Path() / "castle", "castle", FirstStage());
    stage.name = "CASTLE";
    stage.tune = sheet.Properties().tune;
    stage.look = sheet.Properties().look;
    stage.start = StartPoint(sheet.Start());
    testing::internal::CaptureStderr();
    auto read = SheetFromStageFolder(stage);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(read.has_value());
    // A sheet that was compiled and read back equals the original and prints no messages.
    EXPECT_EQ(*read, sheet);

    // A tile code the legend has none for; a walker standing in a grass tile; a sign in a star.
    for (const auto& [r, c] : {std::pair{3, 4}, {3, 5}, {5, 6}, {7, 8}}) {
        for (CompiledGrid* grid : {&layers.tiles, &layers.enemies, &layers.scores, &layers.heals, &layers.signs})
            (*grid)[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
    }
    layers.tiles[3][4] = 7;
    layers.tiles[5][6] = 1;
    layers.enemies[5][6] = 1;
    layers.scores[7][8] = 1;
    layers.signs[7][8] = 2;
    WriteFolder(dir, layers);
    testing::internal::CaptureStderr();
    read = SheetFromStageFolder(stage);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read.has_value());
    const std::string folder = (dir.Path() / "castle").string();
    // Each message gives the grid file and the cell one-based, so cell 3,4 shows as 4:5; a clash
    // between two grids names both files.
    EXPECT_EQ(err, "zem: " + folder + "/Map005.csv:4:5: no symbol of the text stage stands for code 7; the cell is "
                   "left empty\n"
                   "zem: " + folder + "/EnemyMap005.csv:6:7: code 1 here and code 1 in " + folder +
                       "/Map005.csv: no one symbol of the text stage stands for both; the cell is left empty\n"
                       "zem: " + folder + "/SignMap005.csv:8:9: code 2 here and code 1 in " + folder +
                       "/ScoreMap005.csv: no one symbol of the text stage stands for both; the cell is left empty\n");
    for (const StageCellAt at : {StageCellAt{3, 4}, {5, 6}, {7, 8}}) EXPECT_EQ(read->At(at), '.');
    EXPECT_EQ(read->At({3, 5}), '.');

    // A grid that cannot be read: nothing.
    std::filesystem::remove(dir.Path() / "castle/ScoreMap005.csv");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SheetFromStageFolder(stage).has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ScoreMap005.csv"), std::string::npos);
}

TEST(StageSource, ANewStageStartsOnTheGroundWithItsGoalAheadAndPassesTheChecks)
{
    const CStageSheet sheet = TemplateSheet();
    EXPECT_TRUE(CheckSheet(sheet).empty());
    const StageCellAt start = sheet.Start();
    EXPECT_LT(start.column, 10);
    EXPECT_EQ(sheet.At({start.row + 1, start.column}), '=');
    // Scans column by column and keeps the column of the last 'G' it finds.
    int goal = -1;
    for (int c = 0; c < kMapCols; ++c) {
        for (int r = 0; r < kMapRows; ++r) {
            if (sheet.At({r, c}) == 'G') goal = c;
        }
    }
    // The goal lies 32 to 64 columns past the start, with a 'g' just to the right of it on the
    // start's row.
    EXPECT_GE(goal - start.column, 32); // past the first screen
    EXPECT_LE(goal - start.column, 64);
    EXPECT_EQ(sheet.At({start.row, goal + 1}), 'g');
}

} // namespace
