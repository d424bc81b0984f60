#pragma once

namespace engine {
class Component;
class Light;
}  // namespace engine

namespace Quenhollow {

// The light on the owner's own object, which the ambient light effects animate. Throws, naming
// the effect and its object, when there is none.
engine::Light& OwnLight(const engine::Component& owner, const char* effect);

}  // namespace Quenhollow
