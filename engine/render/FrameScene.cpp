#include "engine/render/FrameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StableSortSmall.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

void FrameScene::Collect(const Scene* scene) {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    lights.clear();
    canvases.clear();
    volumes.clear();
    if (scene == nullptr || scene->drawnComponentCount() == 0) return;
    for (const Transform* root : scene->roots()) Visit(root);
    StableSortSmall(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    StableSortSmall(canvases, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void FrameScene::Visit(const Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        Component* component = c.get();
        if (!component->enabled()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) {
            meshes.push_back(mesh);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
            sprites.push_back(sprite);
        } else if (auto* light = dynamic_cast<Light*>(component)) {
            lights.push_back(light);
        } else if (auto* camera = dynamic_cast<Camera*>(component)) {
            cameras.push_back(camera);
        } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
            canvases.push_back(canvas);
        } else if (auto* volume = dynamic_cast<PostProcessVolume*>(component)) {
            volumes.push_back(volume);
        }
    }
    for (const Transform* child : t->children()) Visit(child);
}

}  // namespace engine
