/*
 * Keeps what a game registers under string names or layer numbers and hands it back as pointers
 * into its own maps, so a caller gets a view and not a copy. Adding under a used key assigns over
 * the old value in place, so a pointer returned earlier then refers to the new one. Startup
 * routines have no key and stay in the order they were added.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Layers.h"

namespace engine {

namespace {
template <class Map>
std::vector<std::string> SortedKeys(const Map& map) {
    // The hash maps have no fixed order, so the sort is what makes the listing repeatable.
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}
}  // namespace

void Registry::AddScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Registry::AddTemplate(const std::string& path, TemplateBuilder builder) { templates_[path] = std::move(builder); }

void Registry::AddStartupRoutine(StartupRoutine routine) { startupRoutines_.push_back(std::move(routine)); }

void Registry::AddLayer(int layer, const std::string& name) {
    // Checked before the map is touched, so a refused layer leaves the names already given
    // unchanged.
    if (layer < 0 || layer >= Layers::Count || Layers::IsBuiltIn(layer))
        throw std::invalid_argument("Layer " + std::to_string(layer) + " (\"" + name + "\") is not free for the game to name");
    layers_[layer] = name;
}

const SceneBuilder* Registry::FindScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

const TemplateBuilder* Registry::FindTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::SceneNames() const { return SortedKeys(scenes_); }

std::vector<std::string> Registry::TemplatePaths() const { return SortedKeys(templates_); }

int Registry::FindLayer(std::string_view name) const {
    // Goes up from the lowest number, so when two layers share a name the lower one is returned.
    for (const auto& [layer, layerName] : layers_)
        if (layerName == name) return layer;
    return -1;
}

const std::string* Registry::LayerName(int layer) const {
    auto it = layers_.find(layer);
    return it == layers_.end() ? nullptr : &it->second;
}

}  // namespace engine
