#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Base of what draws into a scene camera. `sharedMaterial` may be shared between renderers;
// `material()` gives this renderer its own copy on first use, as changes to one object should not
// leak into others.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
    Material* material() {
        if (!ownsMaterial_) {
            sharedMaterial = std::make_shared<Material>(*sharedMaterial);
            ownsMaterial_ = true;
        }
        return sharedMaterial.get();
    }

protected:
    bool WantsUpdate() const override { return false; }
    bool DrawnInFrame() const override { return true; }

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
