#pragma once
#include <memory>
#include <vector>

#include "engine/render/PostProcessEffectSettings.h"

namespace engine {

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

}  // namespace engine
