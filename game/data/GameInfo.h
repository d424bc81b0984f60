#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

// The designer's tuning values, a text asset at "Param/GameInfo". No code writes them.
class GameInfo {
public:
    int32_t limitTime = 0;         // time limit of a play, in seconds
    int32_t bottleReDispTime = 0;  // unused
    float startFadeInTime = 0.0f;  // unused
    float clearFadeInTime = 0.0f;   // seconds
    float clearFadeOutTime = 0.0f;  // seconds
    int32_t intervalNum = 0;        // period of the game manager's tick, in milliseconds
    float maxObjClickDistance = 0.0f;
    std::vector<std::string> letterList;  // unused
    float FOV_MAXZOOM = 0.0f;
    float FOV_NOR = 0.0f;
    float CAMERA_ZOOM_SPEED = 0.0f;
    float TOLERANCE_MOUSE_WHEEL = 0.0f;

    // Each field with the label the designer sees above it; the label names the field in errors.
    static const engine::json::FieldTable<GameInfo>& Fields();

    // Reads the asset at path. Throws when it is missing or a value does not fit its field.
    static std::shared_ptr<GameInfo> Load(const std::string& path = "Param/GameInfo");
};
