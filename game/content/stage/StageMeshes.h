#pragma once
// Small builders for the stage's 3D look: coloured primitive meshes and lights. Positions are local
// to the parent, in metres; yaw turns about the vertical axis, in degrees.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Quenhollow::content::stage {

// An empty object placed under parent.
engine::GameObject* MakeNode(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                             float yawDeg = 0.0f);

// A primitive mesh with its own plain material. `glow` lights it from within (screens, lamps).
engine::MeshRenderer* MakeMesh(engine::Transform* parent, const std::string& name, engine::PrimitiveMesh mesh,
                               engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                               engine::Color glow = engine::Color::Black());
// A box, the stage's most common shape.
engine::MeshRenderer* MakeBox(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 scale, engine::Color color, engine::Color glow = engine::Color::Black());

engine::Light* MakePointLight(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                              engine::Color color, float intensity, float range);

// Turns an object by pitch (about its own X axis, degrees) after its yaw.
void Tilt(engine::GameObject* go, float pitchDeg);

}  // namespace Quenhollow::content::stage
