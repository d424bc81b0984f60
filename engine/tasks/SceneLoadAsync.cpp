#include "engine/tasks/SceneLoadAsync.h"

#include "engine/core/World.h"
#include "engine/tasks/CompletionSource.h"

namespace engine {

Task<> LoadSceneAsync(const std::string& name) {
    // Not a coroutine itself, so that an unknown name throws at the call, not at the await.
    World& world = World::Current();
    world.RequestSceneLoad(name);
    CompletionSource<> loaded;
    world.OnNextSceneLoaded([loaded]() mutable { loaded.TrySetResult(); });
    return loaded.Task();
}

}  // namespace engine
