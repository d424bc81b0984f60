// The scripts shipped beside the end-to-end tests are also run by hand (the README names them), so
// each ends the run itself instead of leaving the game running after its last step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The last command of a script: its last line with anything after a '#' and the spaces removed.
std::string LastCommand(const fs::path& script) {
    std::ifstream in(script);
    std::string line, last;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const size_t begin = line.find_first_not_of(" \t\r");
        if (begin == std::string::npos) continue;
        last = line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin);
    }
    return last;
}

TEST(ShippedScriptsTest, EveryScriptEndsWithQuit) {
    const fs::path folder = fs::path(QH_SOURCE_ASSETS).parent_path() / "tests" / "e2e";
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".script") continue;
        ++scripts;
        EXPECT_EQ(LastCommand(entry.path()), "quit") << entry.path().filename();
    }
    EXPECT_GT(scripts, 0) << folder;
}

}  // namespace
