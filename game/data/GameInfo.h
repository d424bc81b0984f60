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

    // Throws engine::json::JsonError, naming the field by its label, for a value that fits its type
    // but not the play: a tick period that is not positive, or a negative fade time or touch
    // distance. A time limit of zero or less is legal: the play is over at its first tick.
    void Check(const std::string& source) const;

    // Reads the asset at path and checks it. Throws when it is missing, a value does not fit its
    // field, or Check refuses it.
    static std::shared_ptr<GameInfo> Load(const std::string& path = "Param/GameInfo");
};
