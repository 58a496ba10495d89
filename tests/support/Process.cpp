/*
 * Runs shell commands through std::system: standard error goes to a file in a temporary directory,
 * standard output to a file the caller names, and ReadFile loads either back whole.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

ProcessResult RunCommand(const std::string& command)
{
    TempDir dir;
    const std::string errPath = (dir.Path() / "stderr").string();
    const int status = std::system((command + " 2>'" + errPath + "'").c_str());
    ProcessResult result;
    // A command that was ended by a signal, not by exiting, reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadFile(errPath);
    return result;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

ProcessAnswer RunWithOutput(const std::string& dir, const std::string& command)
{
    const std::string out = dir + "/stdout.txt";
    const ProcessResult result = RunCommand(command + " > " + out);
    return {result.exitCode, ReadFile(out), result.err};
}
