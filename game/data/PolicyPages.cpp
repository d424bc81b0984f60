#include "game/data/PolicyPages.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace Quenhollow {

std::string PolicyPages::PrivacyPolicyUrl() {
    const std::string file = engine::Resources::FindFile(kPrivacyPolicyResource, {".html"});
    if (file.empty()) {
        engine::Debug::LogError(std::string("The privacy policy page ") + kPrivacyPolicyResource +
                                ".html is missing from the assets");
        return "";
    }
    std::error_code ec;
    // A failure is reported through ec instead of thrown; the path is then used as FindFile gave
    // it.
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return FileUrl(ec ? file : absolute.lexically_normal().string());
}

std::string PolicyPages::FileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    for (const char c : absolutePath) {
        // A byte above 0x7F can be negative as a char and would then print as more than two hex
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            url += c;
        } else {
            // Room for the percent sign, two hex digits and the null: a space becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

}  // namespace Quenhollow
