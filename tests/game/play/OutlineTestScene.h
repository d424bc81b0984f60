#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/Register.h"
#include "game/play/Layer.h"
#include "game/play/OutlinePostEffect.h"

namespace qhtest {

// The main camera at `position`, looking along +Z, with the outline effect and its shaders on it.
inline Quenhollow::OutlinePostEffect* MakeOutlinedCamera(engine::Vector3 position) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->localPosition = position;
    camera->isMain = true;
    auto* effect = camera->gameObject()->AddComponent<Quenhollow::OutlinePostEffect>();
    effect->Post_Outline = std::make_shared<const engine::Shader>("Post_Outline");
    effect->DrawSimple = std::make_shared<const engine::Shader>("DrawSimple");
    return effect;
}

// The main camera 4 m before the origin over a grey background, with the outline effect on it. The
// window's runtime lists no game content, so the game's layer names are given here.
inline engine::Camera* MakeOutlineTestCamera() {
    Quenhollow::NameLayers(engine::World::Current().registry());
    auto* camera = MakeOutlinedCamera(engine::Vector3(0, 0, -4))->GetComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.3f, 0.3f, 0.3f);
    return camera;
}

// A grey unit box on the given layer: on the Outline layer it glows, on any other it does not.
inline engine::MeshRenderer* MakeOutlineTestBox(const std::string& name, engine::Vector3 position, Quenhollow::Layer layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->localPosition = position;
    go->SetLayer(static_cast<int>(layer));
    auto* box = go->AddComponent<engine::MeshRenderer>();
    box->material()->color = engine::Color(0.5f, 0.5f, 0.5f);
    box->material()->emission = engine::Color(0.3f, 0.3f, 0.3f);
    return box;
}

}  // namespace qhtest
