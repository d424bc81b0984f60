#include "game/content/stage/StageMeshes.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Quenhollow::content::stage {

using engine::GameObject;
using engine::Vector3;

GameObject* MakeNode(engine::Transform* parent, const std::string& name, Vector3 position, float yawDeg) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localRotation = engine::quat::Euler(0.0f, yawDeg, 0.0f);
    return go;
}

engine::MeshRenderer* MakeMesh(engine::Transform* parent, const std::string& name, engine::PrimitiveMesh mesh,
                               Vector3 position, Vector3 scale, engine::Color color, engine::Color glow) {
    GameObject* go = MakeNode(parent, name, position);
    go->transform()->localScale = scale;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->emission = glow;
    renderer->sharedMaterial = std::move(material);
    return renderer;
}

engine::MeshRenderer* MakeBox(engine::Transform* parent, const std::string& name, Vector3 position, Vector3 scale,
                              engine::Color color, engine::Color glow) {
    return MakeMesh(parent, name, engine::PrimitiveMesh::Cube, position, scale, color, glow);
}

engine::Light* MakePointLight(engine::Transform* parent, const std::string& name, Vector3 position,
                              engine::Color color, float intensity, float range) {
    auto* light = MakeNode(parent, name, position)->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = color;
    light->intensity = intensity;
    light->range = range;
    return light;
}

void Tilt(GameObject* go, float pitchDeg) {
    engine::Transform* t = go->transform();
    t->localRotation = t->localRotation * glm::angleAxis(glm::radians(pitchDeg), Vector3(1, 0, 0));
}

}  // namespace Quenhollow::content::stage
