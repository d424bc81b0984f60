#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Quenhollow {

// Where the game's assets are, found from the folder of the binary itself, so that a build folder
// moved together with its checkout, or an installed game moved as a whole, still runs:
// - a build folder: the generated sounds and pictures in assets/ beside the binary, and the
//   checkout's assets/ read in place (so an edited room shows at the next start, no rebuild);
// - an installed game (bin/quenhollow): everything under share/quenhollow.
struct AssetFolders {
    std::vector<std::string> resourceRoots;  // each holds Resources/; the first that has a file wins
    std::string shaders;                     // NAME.vert / NAME.frag

    // checkoutFromBuild: the checkout's folder relative to the build folder, as it was configured.
    // Throws std::runtime_error naming every place looked at when neither layout is there.
    static AssetFolders Find(const std::filesystem::path& binaryFolder, const std::filesystem::path& checkoutFromBuild);

    // The folder of the running binary (symbolic links followed).
    static std::filesystem::path BinaryFolder();
};

}  // namespace Quenhollow
