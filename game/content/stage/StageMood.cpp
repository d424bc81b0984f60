#include "game/content/stage/StageMood.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderers.h"
#include "game/content/stage/StageLayout.h"
#include "game/content/stage/StageMeshes.h"
#include "game/play/distortedLight.h"
#include "game/play/fanRotate.h"
#include "game/play/lerpedLight.h"

namespace Quenhollow::content::stage {
namespace {

using engine::Color;
using engine::Vector3;

// The room's main light (BuildRoom names it "Light_..."); the renderer takes no more lights, so
// the mood works on the ones there are.
engine::Light* MainLight(engine::Transform* room) {
    for (engine::Transform* child : room->children())
        if (child->gameObject()->name().rfind("Light_", 0) == 0)
            if (auto* light = child->gameObject()->GetComponent<engine::Light>()) return light;
    return nullptr;
}

void FlickeringLamp(engine::Transform* room) {
    engine::Light* lamp = MainLight(room);
    if (lamp == nullptr) return;
    auto* flicker = lamp->gameObject()->AddComponent<distortedLight>();
    flicker->distortColor = Color(0.42f, 0.24f, 0.13f);  // the failing tube at half strength
    flicker->blinkFrequency = 0.9f;
}

void SlowGlow(engine::Transform* room) {
    engine::Light* lamp = MainLight(room);
    if (lamp == nullptr) return;
    auto* glow = lamp->gameObject()->AddComponent<lerpedLight>();
    glow->distortColor = Color(0.22f, 0.62f, 0.30f);  // the tubes' deeper green
    glow->blinkFrequency = 0.3f;                       // about three seconds each way
}

// Three blades turning behind the grille bars, in front of the fan housing.
void TurningRotor(engine::Transform* room) {
    engine::GameObject* rotor = MakeNode(room, "BigFan_Rotor", Vector3(0, 1.6f, 3.29f));
    MakeMesh(rotor->transform(), "BigFan_Hub", engine::PrimitiveMesh::Cylinder, Vector3(0), Vector3(0.3f, 0.04f, 0.3f),
             Color(0.18f, 0.19f, 0.2f))
        ->transform()->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* arm = MakeNode(rotor->transform(), "BigFan_BladeArm" + std::to_string(i + 1), Vector3(0));
        arm->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 120.0f * static_cast<float>(i));
        MakeBox(arm->transform(), "BigFan_Blade" + std::to_string(i + 1), Vector3(0, 0.5f, 0), Vector3(0.28f, 0.9f, 0.02f),
                Color(0.48f, 0.53f, 0.55f));
    }
    rotor->AddComponent<fanRotate>()->rotationSpeed = Vector3(0.0f, 0.0f, 150.0f);
}

}  // namespace

void BuildSpotMood(Spot spot, engine::Transform* room) {
    switch (spot) {
        case Spot::No02: return TurningRotor(room);
        case Spot::No04: return FlickeringLamp(room);
        case Spot::No06: return SlowGlow(room);
        default: return;
    }
}

}  // namespace Quenhollow::content::stage
