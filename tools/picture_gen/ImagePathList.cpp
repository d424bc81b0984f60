/*
 * Collects the picture path of each record in a set of JSON tables and returns them sorted and
 * without repeats. FromJsonFolder reads the files and hands their text to FromTableText, which
 * finds the key, insists on a string and passes it through Validate. A failed check throws
 * std::runtime_error naming the source and, inside the array, the record, so one bad record stops
 * the whole list.
 */
#include "ImagePathList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace picture_gen {

namespace {

constexpr std::string_view kKey = "ImagePath";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The game's reader takes the exact key first and a key differing only in case second; so do we.
const nlohmann::json* FindImagePath(const nlohmann::json& record) {
    // The returned pointer leads into the record, so it is good only while the table lives
    // unchanged.
    if (const auto exact = record.find(kKey); exact != record.end()) {
        return &*exact;
    }
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (SameIgnoringCase(it.key(), kKey)) {
            return &it.value();
        }
    }
    return nullptr;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be opened");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const std::vector<std::string>& ImagePathList::TableNames() {
    static const std::vector<std::string> names{"QuestionItemMaster", "LockedItemMaster", "PickupItemMaster",
                                                "InfoItemMaster"};
    return names;
}

std::vector<std::string> ImagePathList::FromJsonFolder(const std::filesystem::path& jsonFolder) {
    std::vector<std::string> paths;
    for (const std::string& table : TableNames()) {
        const std::filesystem::path file = jsonFolder / (table + ".json");
        const std::vector<std::string> found = FromTableText(file.string(), ReadFile(file));
        paths.insert(paths.end(), found.begin(), found.end());
    }
    // std::unique drops only neighbouring repeats, so the sort must come first.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<std::string> ImagePathList::FromTableText(std::string_view source, std::string_view text) {
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string(source) + ": not valid JSON: " + error.what());
    }
    if (!table.is_array()) {
        throw std::runtime_error(std::string(source) + ": expected an array of records");
    }
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string where = std::string(source) + ": record " + std::to_string(i);
        if (!table[i].is_object()) {
            throw std::runtime_error(where + ": expected an object");
        }
        const nlohmann::json* value = FindImagePath(table[i]);
        // A null or a number under the key is refused just like a missing key.
        if (value == nullptr || !value->is_string()) {
            throw std::runtime_error(where + ": key \"ImagePath\": expected a string");
        }
        const std::string path = value->get<std::string>();
        Validate(where, path);
        paths.push_back(path);
    }
    return paths;
}

void ImagePathList::Validate(std::string_view source, std::string_view path) {
    const auto fail = [&](std::string_view why) {
        throw std::runtime_error(std::string(source) + ": ImagePath \"" + std::string(path) + "\" " +
                                 std::string(why));
    };
    // The loop below would refuse an empty path too, but as an empty folder name; this gives the
    // clearer message.
    if (path.empty()) {
        fail("is empty");
    }
    for (char c : path) {
        // Leaving out the dot rules out ".." as well as extensions, and backslashes and drive
        // colons are refused too.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-') {
            fail("may hold only letters, digits, '_', '-' and '/' (no extension)");
        }
    }
    std::size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" the second round starts at 2, the size of
    // the path, and finds an empty name. A leading or doubled slash fails the same way.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end == start) {
            fail("has an empty folder name");
        }
        start = end + 1;
    }
}

}  // namespace picture_gen
