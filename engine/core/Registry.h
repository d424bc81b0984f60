#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameState.h"

namespace engine {

class GameObject;

// Builds a scene's content into the freshly made, empty scene.
using SceneBuilder = std::function<void()>;
// Builds a template's hierarchy as a root of the active scene and returns its root.
using TemplateBuilder = std::function<GameObject*()>;
// Runs once, before the first scene is built.
using StartupRoutine = std::function<void()>;

// What a game is made of, by name: its scenes, its templates (prefabs by resource path) and the
// routines that run before its first scene, and the game's own state for the run. The game fills
// it in one place at start; the runtime owns it and looks things up in it. A later entry of one
// name replaces the earlier one.
class Registry {
public:
    void AddScene(const std::string& name, SceneBuilder builder);
    void AddTemplate(const std::string& path, TemplateBuilder builder);
    void AddStartupRoutine(StartupRoutine routine);
    // Names one of the game's layers; throws std::invalid_argument for a number outside the
    // layers or one the engine names itself.
    void AddLayer(int layer, const std::string& name);
    // The game's state for the run; replaces (and ends) any earlier one.
    void SetGameState(std::unique_ptr<GameState> state) { gameState_ = std::move(state); }

    // Null when nothing of that name is listed.
    const SceneBuilder* FindScene(const std::string& name) const;
    const TemplateBuilder* FindTemplate(const std::string& path) const;
    const std::vector<StartupRoutine>& startupRoutines() const { return startupRoutines_; }
    std::vector<std::string> SceneNames() const;     // sorted
    std::vector<std::string> TemplatePaths() const;  // sorted
    // The game's layer of that name, or -1.
    int FindLayer(std::string_view name) const;
    const std::string* LayerName(int layer) const;  // null for a layer the game did not name
    GameState* gameState() const { return gameState_.get(); }  // null until the game sets one

private:
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
    std::vector<StartupRoutine> startupRoutines_;
    std::map<int, std::string> layers_;
    std::unique_ptr<GameState> gameState_;
};

}  // namespace engine
