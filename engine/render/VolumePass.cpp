/*
 * Turns each active vignette in the volumes' profiles into one full-screen blit, in list order, so
 * several vignettes shade on top of one another. They share a single material, whose values are
 * rewritten before each blit.
 */
#include "engine/render/VolumePass.h"

#include <algorithm>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Vignette.h"

namespace engine {

void VolumePass::Draw(const std::vector<PostProcessVolume*>& volumes, GraphicsDevice& device) {
    for (const PostProcessVolume* volume : volumes) {
        if (!volume->profile) continue;
        for (const auto& setting : volume->profile->settings) {
            const auto* vignette = dynamic_cast<const Vignette*>(setting.get());
            if (vignette == nullptr || !vignette->active || vignette->intensity <= 0.0f) continue;
            vignette_.transparent = true;
            vignette_.color = vignette->color;
            // An intensity of 1.5 goes out as 1; zero and below were skipped above.
            vignette_.SetFloat("_Intensity", std::min(vignette->intensity, 1.0f));
            // A smoothness of 0 is sent as 0.01, so the shader never gets a zero width.
            vignette_.SetFloat("_Smoothness", std::clamp(vignette->smoothness, 0.01f, 1.0f));
            device.Blit(nullptr, nullptr, &vignette_, 0);
        }
    }
}

}  // namespace engine
