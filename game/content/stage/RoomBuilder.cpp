/*
 * Turns a checked Room into scene objects in three passes over the same list: create each object
 * with its look, add the components, then switch off the hidden ones. The list of built objects
 * keeps the room's order, so parent indexes and the later passes find their object by index.
 * Nothing is checked again here, so the room has to come from ReadRoom.
 */
#include "game/content/stage/RoomBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/content/stage/Looks.h"
#include "game/content/stage/StageMeshes.h"

namespace Quenhollow::content::stage {

namespace {

std::optional<engine::Color> OptionalColor(const std::optional<Rgb>& rgb) {
    if (!rgb) return std::nullopt;
    return ToColor(*rgb);
}

// A value the file leaves out stays unset, so the look can tell it from a written one and use its
// own default.
LookParams ParamsOf(const RoomObjectRecord& r) {
    LookParams p;
    if (r.size) p.size = ToVector(*r.size);
    p.color = OptionalColor(r.color);
    p.accent = OptionalColor(r.accent);
    p.glow = OptionalColor(r.glow);
    if (r.count) p.count = *r.count;
    return p;
}

}  // namespace

engine::GameObject* BuildRoom(const Room& room) {
    engine::GameObject* root = MakeNode(nullptr, "Room_" + SpotName(room.spot), room.MarkerPosition(), room.marker.yaw);

    RoomContext context;
    context.spot = room.spot;
    std::vector<engine::GameObject*> built;
    built.reserve(room.objects.size());
    for (const RoomObject& object : room.objects) {
        const RoomObjectRecord& r = object.record;
        // Parents come before their children in the room, so built already holds the parent at
        // this index.
        engine::Transform* parent = object.parent < 0 ? root->transform() : built[static_cast<size_t>(object.parent)]->transform();
        engine::GameObject* go = engine::GameObject::Create(r.name, parent);
        go->transform()->localPosition = ToVector(r.position);
        go->transform()->localRotation = engine::quat::Euler(r.rotation[0], r.rotation[1], r.rotation[2]);
        go->transform()->localScale = ToVector(r.scale);
        // Called without a null test, because ReadObject has refused unknown look names.
        if (!r.look.empty()) FindLook(r.look)(go, ParamsOf(r));
        built.push_back(go);
        context.objects.emplace(r.name, go);
    }
    // Components after every object exists, so a locked object finds its opened look below it.
    for (size_t i = 0; i < room.objects.size(); ++i)
        for (const RoomComponent& component : room.objects[i].components)
            std::visit([&](const auto& c) { c.AddTo(built[i], context); }, component);
    // Comes last, so every component is added while its object has not yet been switched off here.
    for (size_t i = 0; i < room.objects.size(); ++i)
        if (room.objects[i].record.hidden) built[i]->SetActive(false);
    return root;
}

}  // namespace Quenhollow::content::stage
