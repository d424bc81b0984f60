#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "engine/resources/Resources.h"

namespace qhtest {

// The whole file, or "" when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A throw-away asset root: write Resources/PATH files into it, then make it the only root searched.
class TempAssets {
public:
    TempAssets() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("qh-assets-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "Resources");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // file is relative to Resources/, with its extension ("Json/LetterMaster.json").
    void Write(const std::string& file, const std::string& bytes) const {
        const auto path = root_ / "Resources" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Remove(const std::string& file) const { std::filesystem::remove(root_ / "Resources" / file); }
    void Use() const { engine::Resources::SetRoots({root_.string()}); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace qhtest
