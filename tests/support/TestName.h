#pragma once
#include <cctype>
#include <string>

namespace qhtest {

// A case's description as a test name GoogleTest takes: "fits on one line" -> "FitsOnOneLine".
// Only ASCII letters and digits are kept.
inline std::string TestName(const std::string& description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}

}  // namespace qhtest
