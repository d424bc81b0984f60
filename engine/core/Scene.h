#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// One loaded scene: owns its game objects (in creation order) and knows its root objects in
// hierarchy order. Built by a registered builder function, replaced whole by a scene load.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<Transform*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // First active object with that name, in hierarchy order, or null.
    GameObject* FindActive(const std::string& name) const;
    // How many of its objects' components, enabled or not, are drawn in a frame (see
    // Component::DrawnInFrame).
    int drawnComponentCount() const { return drawnComponents_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    GameObject* Adopt(std::unique_ptr<GameObject> obj);
    void Free(GameObject* obj);
    void AddRoot(Transform* t);
    void RemoveRoot(Transform* t);

    std::string name_;
    int drawnComponents_ = 0;  // declared before objects_: freed objects still count down
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
