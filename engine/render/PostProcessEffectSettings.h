#pragma once

namespace engine {

// One effect of a post-processing profile. Only active effects are drawn.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;
    bool active = true;
};

}  // namespace engine
