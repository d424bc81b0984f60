// How each room component is added to its object once the room is built; reading and checking
// them is RoomComponents.cpp's, so the room reader stands without the play's controllers.
#include "game/content/stage/RoomComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "game/data/MasterIds.h"
#include "game/play/distortedLight.h"
#include "game/play/fanRotate.h"
#include "game/play/lerpedLight.h"
#include "game/play/InfoItemTouchController.h"
#include "game/play/LetterTouchController.h"
#include "game/play/LockedItemTouchController.h"
#include "game/play/PickupItemTouchController.h"
#include "game/play/QuestionItemTouchController.h"

namespace Quenhollow::content::stage {

// Works from touchKind and recordId, so Resolve must have run first; without it each touchable
// would be added as Info with record 0. Each case casts recordId straight to its own record enum
// with no range check here, so a bad id has to be caught earlier.
void TouchableComponent::AddTo(engine::GameObject* go, const RoomContext& room) const {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = ToVector(collider.size);
    box->center = ToVector(collider.center);
    switch (touchKind) {
        case TouchKind::Pickup:
            go->AddComponent<PickupItemTouchController>()->pickupItem = static_cast<PickupItem>(recordId);
            break;
        case TouchKind::Locked: {
            auto* c = go->AddComponent<LockedItemTouchController>();
            c->lockedItem = static_cast<LockedItem>(recordId);
            // Locked, NumberLock and Info controllers are told which spot they belong to; the
            // Pickup and Letter cases pass only the record.
            c->thisItemSpot = room.spot;
            if (!opened.empty()) {
                // The map's at() throws std::out_of_range for a name it lacks, so the opened look
                // must be in room.objects before this touchable is added.
                engine::GameObject* look = room.objects.at(opened);
                look->SetActive(false);
                c->_OpenedObj = look;
            }
            break;
        }
        case TouchKind::NumberLock:
        {
            auto* c = go->AddComponent<QuestionItemTouchController>();
            c->questionItem = static_cast<QuestionItem>(recordId);
            c->thisItemSpot = room.spot;
            break;
        }
        case TouchKind::Info:
        {
            auto* c = go->AddComponent<InfoItemTouchController>();
            c->infoItem = static_cast<InfoItem>(recordId);
            c->thisItemSpot = room.spot;
            break;
        }
        case TouchKind::Letter:
            go->AddComponent<LetterTouchController>()->letterNo = static_cast<LetterNo>(recordId);
            break;
    }
}

// A component of this kind needs nothing from the room, hence the unnamed context parameter; the
// same goes for the three below.
void LightComponent::AddTo(engine::GameObject* go, const RoomContext&) const {
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = ToColor(color);
    light->intensity = intensity;
    light->range = range;
}

// Adds only the flicker and neither creates nor looks up a light here, so the object needs its own
// Light component for distortColor to act on.
void DistortedLightComponent::AddTo(engine::GameObject* go, const RoomContext&) const {
    auto* c = go->AddComponent<distortedLight>();
    c->distortColor = ToColor(distortColor);
    c->blinkFrequency = blinkFrequency;
}

void LerpedLightComponent::AddTo(engine::GameObject* go, const RoomContext&) const {
    auto* c = go->AddComponent<lerpedLight>();
    c->distortColor = ToColor(distortColor);
    c->blinkFrequency = blinkFrequency;
}

// The speed is passed on unscaled: [0, 0, 90] is a quarter turn per second about z, a full turn in
// four seconds.
void FanRotateComponent::AddTo(engine::GameObject* go, const RoomContext&) const {
    go->AddComponent<fanRotate>()->rotationSpeed = ToVector(rotationSpeed);
}

}  // namespace Quenhollow::content::stage
