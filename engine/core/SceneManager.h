#pragma once
#include <string>

#include "engine/core/World.h"

namespace engine {

// Static face of the world's scenes, as game code calls it.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder) {
        World::RegisterScene(name, std::move(builder));
    }
    // Replaces the loaded scene at the end of this frame; throws for an unknown name.
    static void LoadScene(const std::string& name) { World::Current().RequestSceneLoad(name); }
    static Scene* GetActiveScene() { return World::Current().activeScene(); }
};

// Registers a scene at static initialisation:  static SceneRegistration reg{"Name", &Build};
struct SceneRegistration {
    SceneRegistration(const std::string& name, SceneBuilder builder) { World::RegisterScene(name, std::move(builder)); }
};

template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

}  // namespace engine
