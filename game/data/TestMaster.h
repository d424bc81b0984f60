#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace Quenhollow {

// The loader-check table: read by nothing, but it must load for start-up to finish.
// Its texts are single strings, not per-language lists.

class TestPackInPack {
public:
    std::optional<std::string> image_file;
    std::optional<std::vector<std::string>> emojis;

    static const engine::json::FieldTable<TestPackInPack>& Fields();
};

class TestPack {
public:
    std::optional<std::string> identifier;
    std::optional<std::string> name;
    std::optional<std::vector<TestPackInPack>> packinpacks;

    static const engine::json::FieldTable<TestPack>& Fields();
};

class TestMaster {
public:
    int32_t Id = 0;
    std::optional<std::string> Description;
    std::optional<std::vector<int32_t>> UsePoint;
    std::optional<std::string> ImagePath;
    std::optional<std::string> AnswerMessage;
    std::optional<std::string> UnlockedMessage;
    int32_t UnlockedScenario = 0;
    std::optional<std::vector<Quenhollow::TestPack>> TestPack;

    static const engine::json::FieldTable<TestMaster>& Fields();
};

}  // namespace Quenhollow
