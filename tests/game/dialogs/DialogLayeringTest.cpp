#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The play opens dialogs; the dialogs see the play only through IPlay. Were a dialog to include
// the play's own headers again, the two would depend on each other once more.
TEST(DialogLayeringTest, NoDialogIncludesAHeaderOfThePlay) {
    const std::filesystem::path dialogs = std::filesystem::path(QH_SOURCE_ASSETS).parent_path() / "game" / "dialogs";
    ASSERT_TRUE(std::filesystem::is_directory(dialogs)) << dialogs;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dialogs)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_EQ(line.find("#include \"game/play/"), std::string::npos) << entry.path().filename() << ": " << line;
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
