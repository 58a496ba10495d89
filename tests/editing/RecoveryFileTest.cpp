// The editor's unsaved work: written and read back whole, and any other file refused in one line.
#include <gtest/gtest.h>

#include <string>

#include "editing/RecoveryFile.h"
#include "editing/StageSource.h"
#include "support/TempDir.h"

namespace {

// The sheet differs from the template in a cell, its start and its properties, so a read that fell
// back to the template would fail the equality.
TEST(RecoveryFile, TheWorkReadsBackWithTheFolderItCameFrom)
{
    TempDir dir;
    CStageSheet sheet = TemplateSheet();
    sheet.Set({20, 20}, '+');
    sheet.SetStart({33, 9});
    sheet.SetProperties({"WORK IN HAND", 3, 2});
    // Origins tried: empty, a plain path, and one holding a backslash, a newline, a carriage
    // return and a literal backslash-n, so the origin line's escaping must round-trip.
    for (const std::string origin : {"", "/home/me/.local/share/zem/stages/castle", "odd\\name\nwith\r\\nbreaks"}) {
        SCOPED_TRACE(origin);
        const auto path = dir.Write("recovery.txt", RecoveryText(sheet, origin));
        // Standard error is captured to show that a good file reads back without any message.
        testing::internal::CaptureStderr();
        const auto recovered = ReadRecovery(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(recovered.has_value());
        EXPECT_EQ(recovered->sheet, sheet);
        EXPECT_EQ(recovered->originFolder, origin);
    }
}

TEST(RecoveryFile, AnythingElseIsRefusedInOneLineNamingTheFile)
{
    // Most cases below are this good file cut short or altered.
    const std::string good = RecoveryText(TemplateSheet(), "/stages/castle");
    const struct {
        const char* what;
        std::string text;
        const char* message; // in the line, after the path
    } cases[] = {
        {"empty", "", ":1: not a stage recovery file"},
        {"another format", "zem stage recovery 2\n" + good.substr(good.find('\n') + 1), ":1: not a stage recovery file"},
        {"no origin line", "zem stage recovery 1\n", ":2: expected 'origin FOLDER'"},
        {"a broken escape", "zem stage recovery 1\norigin a\\tb\n", ":2: expected 'origin FOLDER'"},
        {"cut short between its rows", good.substr(0, good.rfind('\n', good.size() / 2) + 1), ":1: expected 36 rows, found"},
        {"a symbol the legend does not know", good.substr(0, good.size() - 3) + "Q.\n", ":45:349: unknown character"},
        {"larger than its bound", good + std::string(64 * 1024, ';'), ": larger than 65536 bytes"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is rewritten for each case.
        const auto path = dir.Write("recovery.txt", c.text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ReadRecovery(path).has_value());
        const std::string err = testing::internal::GetCapturedStderr();
        // rfind with position 0 tests a prefix: the message must begin with the path and a colon.
        EXPECT_EQ(err.rfind(path.string() + ":", 0), 0u) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The first newline being the last character means exactly one line.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err; // one line
    }
    // Appending an empty name to the directory yields the directory itself, so the second path is
    // a folder, not a file.
    for (const char* path : {"missing.txt", ""}) {
        const auto full = dir.Path() / path; // a file that is not there, and a folder
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ReadRecovery(full).has_value());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(full.string() + ": cannot read the recovery file", 0), 0u) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    }
}

} // namespace
