#include "game/AssetFolders.h"

#include <stdexcept>
#include <system_error>

namespace Quenhollow {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A folder of committed assets holds the tables and the shaders.
bool HoldsAssets(const fs::path& folder) { return IsFolder(folder / "Resources") && IsFolder(folder / "Shaders"); }

}  // namespace

AssetFolders AssetFolders::Find(const fs::path& binaryFolder, const fs::path& checkoutFromBuild) {
    // A build folder is known by its generated assets beside the binary (the build always makes the
    // folder); an installed binary has none there, so it never mistakes a checkout for its own.
    const fs::path generated = (binaryFolder / "assets").lexically_normal();
    const fs::path committed = (binaryFolder / checkoutFromBuild / "assets").lexically_normal();
    if (IsFolder(generated) && HoldsAssets(committed)) {
        return {{generated.string(), committed.string()}, (committed / "Shaders").string()};
    }
    const fs::path installed = (binaryFolder / ".." / "share" / "quenhollow").lexically_normal();
    if (HoldsAssets(installed)) return {{installed.string()}, (installed / "Shaders").string()};
    throw std::runtime_error("no asset folder found; looked in " + generated.string() + " and " + committed.string() +
                             " (a build folder and its checkout) and in " + installed.string() + " (an installed game)");
}

fs::path AssetFolders::BinaryFolder() {
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("cannot tell where the game's binary is (/proc/self/exe: " + ec.message() + ")");
    return binary.parent_path();
}

}  // namespace Quenhollow
