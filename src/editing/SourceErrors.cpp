/*
 * Prints problems and notes against one count of shown lines. After kShownLines lines, each
 * further problem or note is only counted, problems and notes apart. Finish prints those counts in
 * one line and resets them and the shown count, so that the next batch is named again.
 */
#include "editing/SourceErrors.h"

#include <cstdio>

#include "app/Quote.h"

namespace {

constexpr int kShownLines = 20;

std::string Place(int line, int column)
{
    return ":" + std::to_string(line) + ":" + std::to_string(column);
}

} // namespace

void SourceErrors::At(int line, int column, const std::string& message)
{
    // mProblems counts every problem, shown or hidden, and Finish does not reset it, so Empty
    // stays false; notes never count.
    ++mProblems;
    Show(Place(line, column), message, mHiddenProblems);
}

void SourceErrors::InFile(const std::string& message)
{
    ++mProblems;
    Show("", message, mHiddenProblems);
}

void SourceErrors::NoteAt(int line, int column, const std::string& message)
{
    Show(Place(line, column), message, mHiddenNotes);
}

void SourceErrors::NoteInFile(const std::string& message)
{
    Show("", message, mHiddenNotes);
}

void SourceErrors::Show(const std::string& place, const std::string& message, int& hidden)
{
    if (mShown == kShownLines) {
        ++hidden;
        return;
    }
    ++mShown;
    std::fprintf(stderr, "%s%s: %s\n", QuotePath(mPath).c_str(), place.c_str(), message.c_str());
}

void SourceErrors::Finish()
{
    if (mHiddenProblems > 0 || mHiddenNotes > 0) {
        std::string count;
        if (mHiddenProblems > 0) count = std::to_string(mHiddenProblems) + " more problems";
        // With both counts, for example 3 and 2, the line reads "3 more problems and 2 more notes
        // not shown".
        if (mHiddenNotes > 0) count += (count.empty() ? "" : " and ") + std::to_string(mHiddenNotes) + " more notes";
        std::fprintf(stderr, "%s: %s not shown\n", QuotePath(mPath).c_str(), count.c_str());
    }
    mShown = mHiddenProblems = mHiddenNotes = 0;
}
