#pragma once
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

// Asks for a scene change (as SceneManager::LoadScene) and ends once the new scene has been built
// and woken, at the end of the frame that carries out the change. A request made while a change
// is pending replaces it; the task then ends with whichever scene is loaded next.
// Throws std::invalid_argument at the call for an unknown scene.
Task<> LoadSceneAsync(const std::string& name);

}  // namespace engine
