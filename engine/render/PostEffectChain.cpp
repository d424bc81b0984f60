#include "engine/render/PostEffectChain.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace engine {

void PostEffectChain::CollectEffects(const Camera& camera) {
    effects_.clear();
    for (const auto& c : camera.gameObject()->components()) {
        if (auto* effect = dynamic_cast<PostEffect*>(c.get()); effect != nullptr && effect->enabled()) {
            effects_.push_back(effect);
        }
    }
}

void PostEffectChain::RunEffect(PostEffect& effect, RenderTexture* src, RenderTexture* dst) {
    try {
        effect.OnRenderImage(src, dst);
    } catch (...) {
        if (failedEffects_.insert(effect.GetInstanceID()).second) Debug::LogException(std::current_exception());
    }
    Graphics::ResetScissor();  // an effect's scissor (also one a failure left on) ends with it
}

}  // namespace engine
