#pragma once
// Small builders for the stage's 3D look: coloured primitive meshes. Positions are local
// to the parent, in metres; yaw turns about the vertical axis, in degrees.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"

namespace Quenhollow::content::stage {

// An empty object placed under parent.
engine::GameObject* MakeNode(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                             float yawDeg = 0.0f);

// Draws go as a primitive mesh with its own plain material; `glow` lights it from within.
engine::MeshRenderer* AddMesh(engine::GameObject* go, engine::PrimitiveMesh mesh, engine::Color color, engine::Color glow);

// A primitive mesh with its own plain material. `glow` lights it from within (screens, lamps).
engine::MeshRenderer* MakeMesh(engine::Transform* parent, const std::string& name, engine::PrimitiveMesh mesh,
                               engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                               engine::Color glow = engine::Color::Black());
// A box, the stage's most common shape.
engine::MeshRenderer* MakeBox(engine::Transform* parent, const std::string& name, engine::Vector3 position,
                              engine::Vector3 scale, engine::Color color, engine::Color glow = engine::Color::Black());

}  // namespace Quenhollow::content::stage
