#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TemporaryTargets.h"

namespace engine {

// One camera's draw and its post effects, the same for every backend: without enabled effects
// the camera draws straight into its target; with them it draws into a borrowed texture and each
// effect hands the image on, the last one writing to the camera's own target (null: the screen).
// Effects that only add to the image (PostEffect::OnlyAddsToImage) take no texture of their own:
// they draw over the image where it is, so when all of them do, the camera draws straight into
// its target. A failing effect is logged once and the chain goes on. Borrowed targets are reused
// from frame to frame and follow the screen's size.
class PostEffectChain {
public:
    PostEffectChain() { effects_.reserve(8); }

    // draw(target, fresh) draws what the camera sees into target; fresh: the target was just
    // borrowed and must be cleared whatever the camera's clear settings. Returns true when the
    // chain wrote to the screen through an effect.
    template <class Draw>
    bool Render(Camera& camera, int screenWidth, int screenHeight, Draw&& draw) {
        CollectEffects(camera);
        RenderTexture* target = camera.targetTexture;
        if (effects_.empty()) {
            draw(target, false);
            return false;
        }
        // The last effect that reads the image writes into the camera's target; after it, the
        // image is there and the effects that only add draw over it.
        size_t lastReader = effects_.size();
        for (size_t i = 0; i < effects_.size(); ++i)
            if (!effects_[i]->OnlyAddsToImage()) lastReader = i;
        const int width = target != nullptr ? target->width() : screenWidth;
        const int height = target != nullptr ? target->height() : screenHeight;
        RenderTexture* image = lastReader == effects_.size() ? target : temporaries_.Get(width, height);
        draw(image, image != target);
        for (size_t i = 0; i < effects_.size(); ++i) {
            if (effects_[i]->OnlyAddsToImage()) {
                RunEffect(*effects_[i], image, image);
                continue;
            }
            RenderTexture* destination = i == lastReader ? target : temporaries_.Get(width, height);
            RunEffect(*effects_[i], image, destination);
            temporaries_.Release(image);
            image = destination;
        }
        temporaries_.ReleaseAll();
        return target == nullptr;
    }

private:
    void CollectEffects(const Camera& camera);
    void RunEffect(PostEffect& effect, RenderTexture* src, RenderTexture* dst);

    TemporaryTargets temporaries_;
    std::vector<PostEffect*> effects_;
    std::unordered_set<int64_t> failedEffects_;  // effects whose failure was logged
};

}  // namespace engine
