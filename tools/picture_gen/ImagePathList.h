#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace picture_gen {

// Collects the picture paths named by the master tables, so that the pictures
// are made from the very data the game loads.
class ImagePathList {
public:
    // The tables whose records carry an ImagePath that the game shows.
    static const std::vector<std::string>& TableNames();

    // Every ImagePath of those tables in `jsonFolder` (files "<Table>.json"), sorted, without repeats.
    static std::vector<std::string> FromJsonFolder(const std::filesystem::path& jsonFolder);

    // The ImagePath of every record of one table's text; `source` names it in error messages.
    static std::vector<std::string> FromTableText(std::string_view source, std::string_view text);

    // Throws unless `path` is a plain relative resource path such as "Images/Items/Wrench":
    // it becomes a file name under the output folder, so it must not climb out of it.
    static void Validate(std::string_view source, std::string_view path);
};

}  // namespace picture_gen
