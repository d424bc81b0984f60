#pragma once
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

// Render textures lent for one camera's post-effect chain and given back after it, so the chain
// makes no new targets from frame to frame.
class TemporaryTargets {
public:
    RenderTexture* Get(int width, int height);
    void Release(RenderTexture* texture);
    void ReleaseAll();

private:
    struct Slot {
        std::unique_ptr<RenderTexture> texture;
        bool inUse = false;
    };
    std::vector<Slot> slots_;
};

}  // namespace engine
