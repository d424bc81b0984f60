#include "engine/render/TemporaryTargets.h"

#include <algorithm>

namespace engine {

RenderTexture* TemporaryTargets::Get(int width, int height) {
    for (Slot& slot : slots_) {
        if (!slot.inUse && slot.texture->width() == width && slot.texture->height() == height) {
            slot.inUse = true;
            return slot.texture.get();
        }
    }
    // A new size (the window was resized): the idle targets of other sizes are no longer needed.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.inUse; }), slots_.end());
    slots_.push_back(Slot{std::make_unique<RenderTexture>(width, height), true});
    return slots_.back().texture.get();
}

void TemporaryTargets::Release(RenderTexture* texture) {
    for (Slot& slot : slots_)
        if (slot.texture.get() == texture) slot.inUse = false;
}

void TemporaryTargets::ReleaseAll() {
    for (Slot& slot : slots_) slot.inUse = false;
}

}  // namespace engine
