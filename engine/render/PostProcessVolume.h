#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class PostProcessProfile;

// Applies its profile over the whole screen, after the cameras and before the interface.
class PostProcessVolume final : public Component {
public:
    std::shared_ptr<PostProcessProfile> profile;

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }
};

}  // namespace engine
