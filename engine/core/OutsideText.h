#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside the program (file contents, script lines, keys) as an error line may show it:
// at most kMaxQuotedBytes of it, cut at a character boundary, with each byte that is not valid
// UTF-8 and each control character shown as U+FFFD (so the line stays one valid line), then
// "… (N more bytes)" when the rest is left out.
class OutsideText {
public:
    OutsideText() = delete;

    static constexpr std::size_t kMaxQuotedBytes = 200;

    // The excerpt alone.
    static std::string Excerpt(std::string_view text);
    // The excerpt in double quotes, the count of left-out bytes after them: "abc"… (N more bytes).
    static std::string Quote(std::string_view text);
};

}  // namespace engine
