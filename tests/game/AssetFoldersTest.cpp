// The binary finds its assets from its own folder: a build folder beside its checkout, or an
// installed tree, wherever either has been moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/AssetFolders.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using Quenhollow::AssetFolders;

struct Layout {
    const char* what;
    std::vector<const char*> folders;  // made under the scratch folder
    const char* binaryFolder;
    const char* checkoutFromBuild;
    std::vector<const char*> roots;  // expected, relative to the scratch folder; none: not found
    const char* shaders;
};

const Layout kLayouts[] = {
    {"a build folder inside its checkout",
     {"qh/build/assets", "qh/assets/Resources", "qh/assets/Shaders"},
     "qh/build",
     "..",
     {"qh/build/assets", "qh/assets"},
     "qh/assets/Shaders"},
    {"a build folder beside its checkout",
     {"b/assets", "src/qh/assets/Resources", "src/qh/assets/Shaders"},
     "b",
     "../src/qh",
     {"b/assets", "src/qh/assets"},
     "src/qh/assets/Shaders"},
    {"an installed game",
     {"opt/bin", "opt/share/quenhollow/Resources", "opt/share/quenhollow/Shaders"},
     "opt/bin",
     "..",
     {"opt/share/quenhollow"},
     "opt/share/quenhollow/Shaders"},
    // Installed into the checkout itself: bin/../assets is the checkout's, but bin/ has no
    // generated assets, so the binary keeps to its installed tree.
    {"an installed game whose prefix is a checkout",
     {"qh/bin", "qh/assets/Resources", "qh/assets/Shaders", "qh/share/quenhollow/Resources",
      "qh/share/quenhollow/Shaders"},
     "qh/bin",
     "..",
     {"qh/share/quenhollow"},
     "qh/share/quenhollow/Shaders"},
    {"a build folder moved without its checkout", {"qh/build/assets"}, "qh/build", "..", {}, ""},
    {"a checkout without its shaders", {"qh/build/assets", "qh/assets/Resources"}, "qh/build", "..", {}, ""},
    {"a binary alone", {"here"}, "here", "..", {}, ""},
};

TEST(AssetFoldersTest, TheAssetsAreFoundFromTheBinarysFolderInEachLayout) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        const qhtest::ScratchDir scratch("qh-asset-folders-");
        const fs::path root = scratch.path();
        for (const char* folder : layout.folders) fs::create_directories(root / folder);
        const fs::path binaryFolder = root / layout.binaryFolder;
        if (layout.roots.empty()) {
            try {
                AssetFolders::Find(binaryFolder, layout.checkoutFromBuild);
                ADD_FAILURE() << "found assets where there are none";
            } catch (const std::runtime_error& e) {
                // The message names every place it looked, so a player can see what is missing.
                const std::string message = e.what();
                EXPECT_EQ(message.rfind("no asset folder found", 0), 0u) << message;
                const fs::path checkout = (binaryFolder / layout.checkoutFromBuild).lexically_normal();
                for (const fs::path& place : {binaryFolder / "assets", checkout / "assets",
                                              (binaryFolder.parent_path() / "share" / "quenhollow")})
                    EXPECT_NE(message.find(place.lexically_normal().string()), std::string::npos) << message;
            }
            continue;
        }
        const AssetFolders found = AssetFolders::Find(binaryFolder, layout.checkoutFromBuild);
        std::vector<std::string> expected;
        for (const char* r : layout.roots) expected.push_back((root / r).string());
        EXPECT_EQ(found.resourceRoots, expected);
        EXPECT_EQ(found.shaders, (root / layout.shaders).string());
    }
}

TEST(AssetFoldersTest, TheBinaryFolderIsWhereTheRunningProgramIs) {
    const fs::path folder = AssetFolders::BinaryFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(fs::exists(folder / "qh_game_tests")) << folder;
}

}  // namespace
