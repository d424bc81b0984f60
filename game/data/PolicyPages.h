#pragma once
#include <string>

namespace Quenhollow {

// The two web pages the consent text names, kept in one place so a publisher can put their own
// addresses here: the game's privacy policy (the title's link opens it) and the ad network's
// page on how it uses data.
class PolicyPages {
public:
    PolicyPages() = delete;

    // The privacy policy page shipped with the assets.
    static constexpr const char* kPrivacyPolicyResource = "Web/PrivacyPolicy";
    static constexpr const char* kAdNetworkDataUseUrl = "https://ads.example.com/policies/data-use";

    // The file:// address of the shipped privacy policy page, wherever the assets are. Logs an
    // error and gives "" when the page is missing.
    static std::string PrivacyPolicyUrl();
    static std::string AdNetworkDataUseUrl() { return kAdNetworkDataUseUrl; }

    // A file:// address of an absolute path, with every byte but unreserved ones and '/'
    // percent-encoded, so any folder name yields a valid address.
    static std::string FileUrl(const std::string& absolutePath);
};

}  // namespace Quenhollow
