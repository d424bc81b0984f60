/*
 * Runs the game binary as a child process through the shell and collects its exit code, standard
 * output and standard error. The Run functions differ only in the command line they put together;
 * RunCommand carries it out and fills the GameRun. Paths go through Quoted, while flags are passed
 * on as the caller wrote them.
 */
#include "tests/support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace qhtest {

namespace fs = std::filesystem;

// Counts matches that do not overlap. `what` must not be empty, or the search would never move on;
// CountOut and CountErr see to that by adding a line end.
int GameRun::Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

ScratchDir::ScratchDir(const std::string& prefix) {
    std::random_device rd;
    path_ = fs::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Quoted(const std::string& text) {
    std::string out = "'";
    // A quote cannot be escaped inside single quotes, so it closes them, adds an escaped quote and
    // opens them again: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

namespace {
// popen carries only standard output, so standard error goes to errFile, whose folder must already
// exist. The exit code stays -1 if popen fails or the shell does not exit normally.
GameRun RunCommand(const std::string& command, const fs::path& errFile) {
    GameRun run;
    FILE* pipe = ::popen((command + " 2>" + Quoted(errFile.string())).c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(errFile);
    std::error_code ec;
    fs::remove(errFile, ec);
    return run;
}
}  // namespace

GameRun RunGame(const std::string& flags, const fs::path& dataDir) {
    return RunCommand(Quoted(QH_GAME_BINARY) + " " + flags + " --data-dir " + Quoted(dataDir.string()),
                      dataDir / "stderr.txt");
}

GameRun RunGameBinary(const fs::path& binary, const std::string& flags, const fs::path& dataDir, const fs::path& cwd) {
    // The shell changes folder first, so relative paths for the binary, the data folder or the
    // error file would be resolved against cwd.
    return RunCommand("cd " + Quoted(cwd.string()) + " && " + Quoted(binary.string()) + " " + flags + " --data-dir " +
                          Quoted(dataDir.string()),
                      dataDir / "stderr.txt");
}

GameRun RunGameWithFlagsOnly(const std::string& flags, const fs::path& scratch) {
    const std::string home = Quoted(scratch.string());
    return RunCommand("HOME=" + home + " XDG_DATA_HOME=" + home + " " + Quoted(QH_GAME_BINARY) + " " + flags,
                      scratch / "stderr.txt");
}

}  // namespace qhtest
