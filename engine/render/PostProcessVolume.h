#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// One effect of a post-processing profile. Only active effects are drawn.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;
    bool active = true;
};

// Darkens the screen towards its corners: intensity 0 leaves the image as it is, 1 leaves only
// a small bright middle; smoothness widens the shaded band.
class Vignette final : public PostProcessEffectSettings {
public:
    float intensity = 0.0f;
    float smoothness = 0.4f;
    Color color = Color::Black();
};

// An ordered list of effect settings, drawn in list order.
class PostProcessProfile {
public:
    std::vector<std::shared_ptr<PostProcessEffectSettings>> settings;

    // The first setting of type T, or null.
    template <class T>
    T* GetSetting() const {
        for (const auto& s : settings)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
};

// Applies its profile over the whole screen, after the cameras and before the interface.
class PostProcessVolume final : public Component {
public:
    std::shared_ptr<PostProcessProfile> profile;

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
