#pragma once
#include <string>

#include "engine/core/World.h"

namespace engine {

// Static face of the world's scenes, as game code calls it.
class SceneManager {
public:
    // Lists a scene in the running game's registry (tests and tools; the game lists its scenes
    // in one place at start).
    static void RegisterScene(const std::string& name, SceneBuilder builder) {
        World::Current().registry().AddScene(name, std::move(builder));
    }
    // Replaces the loaded scene at the end of this frame; throws for an unknown name.
    static void LoadScene(const std::string& name) { World::Current().RequestSceneLoad(name); }
    static Scene* GetActiveScene() { return World::Current().activeScene(); }
};

template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

}  // namespace engine
