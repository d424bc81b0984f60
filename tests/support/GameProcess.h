#pragma once
#include <filesystem>
#include <string>

namespace qhtest {

// What one run of the game binary printed.
struct GameRun {
    int exitCode = -1;
    std::string out;  // the game log (standard output)
    std::string err;  // the engine trace and notes (standard error)

    int CountOut(const std::string& line) const { return Count(out, line + "\n"); }
    int CountErr(const std::string& line) const { return Count(err, line + "\n"); }
    size_t ErrAt(const std::string& line) const { return err.find(line + "\n"); }

private:
    static int Count(const std::string& text, const std::string& what);
};

// A fresh folder under the system's temporary folder, removed again with the object.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);

// Runs build/quenhollow with the given flags (already shell-quoted where needed) and its data
// folder, as a player would start it from a shell; standard error goes through a file in dataDir.
GameRun RunGame(const std::string& flags, const std::filesystem::path& dataDir);
// The same with another copy of the binary, started from the folder `cwd`.
GameRun RunGameBinary(const std::filesystem::path& binary, const std::string& flags, const std::filesystem::path& dataDir,
                      const std::filesystem::path& cwd);
// The same with exactly the flags given; the default data folder would lie under scratch.
GameRun RunGameWithFlagsOnly(const std::string& flags, const std::filesystem::path& scratch);

// A path or value quoted for the shell.
std::string Quoted(const std::string& text);

}  // namespace qhtest
