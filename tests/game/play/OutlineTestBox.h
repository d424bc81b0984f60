#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/Layer.h"

namespace qhtest {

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
