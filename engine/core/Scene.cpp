/*
 * Owns the game objects of a scene and keeps a separate list of raw root transforms beside them.
 * An object enters both lists through Adopt and leaves both through Free, while re-parenting
 * changes only the root list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

GameObject* Scene::FindActive(const std::string& name) const {
    GameObject* found = nullptr;
    for (Transform* root : roots_) {
        // The visit can't be stopped from inside, so the null test on found keeps the first match
        // while the rest of this root's tree is walked.
        root->VisitHierarchy(false, [&](GameObject* go) {
            if (found == nullptr && go->IsAlive() && !go->IsDestroyRequested() && go->name() == name) found = go;
        });
        if (found != nullptr) break;
    }
    return found;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    roots_.push_back(raw->transform());
    return raw;
}

void Scene::Free(GameObject* obj) {
    // The root entry goes first, because erasing the owner below frees obj and its transform with
    // it.
    RemoveRoot(obj->transform());
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == obj; });
    if (it != objects_.end()) objects_.erase(it);
}

void Scene::AddRoot(Transform* t) { roots_.push_back(t); }

void Scene::RemoveRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

}  // namespace engine
