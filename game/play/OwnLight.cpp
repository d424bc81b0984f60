/*
 * Looks up the Light beside the owner and turns a missing one into an exception, so callers need
 * no null check.
 */
#include "game/play/OwnLight.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace Quenhollow {

engine::Light& OwnLight(const engine::Component& owner, const char* effect) {
    auto* light = owner.GetComponent<engine::Light>();
    if (light == nullptr) throw std::runtime_error(std::string(effect) + ": " + owner.name() + " has no Light");
    return *light;
}

}  // namespace Quenhollow
