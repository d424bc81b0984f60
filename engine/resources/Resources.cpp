/*
 * Turns resource paths into objects: text and sprites are looked up as files under the roots,
 * templates in the current world's registry. A lookup that finds nothing gives null, and
 * Instantiate answers a null template with an exception. Instantiate runs the template's builder
 * between the world's BeginBuild and EndBuild, and closes that pair on failure too.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace engine {

void Resources::RegisterTemplate(const std::string& path, std::function<GameObject*()> build) {
    World::Current().registry().AddTemplate(path, std::move(build));
}

std::string Resources::FindFile(const std::string& path, std::initializer_list<const char*> extensions) {
    // Resource paths are names chosen by the game, never user input; still refuse escapes.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return "";
    // Root order outranks extension order: with roots A and B, A's x.txt is found before B's
    // x.json.
    for (const std::string& root : Roots()) {
        for (const char* ext : extensions) {
            std::filesystem::path file = std::filesystem::path(root) / "Resources" / (path + ext);
            std::error_code ec;
            // With the error code passed in, a path that cannot be examined counts as no file and
            // the search goes on instead of throwing.
            if (std::filesystem::is_regular_file(file, ec)) return file.string();
        }
    }
    return "";
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    const std::string file = FindFile(path, {".json", ".txt"});
    if (file.empty()) return nullptr;
    // Binary mode keeps the bytes as they are, line endings included.
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{path, buffer.str()});
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    const std::string file = FindFile(path, {".png"});
    if (file.empty()) return nullptr;
    return std::make_shared<Sprite>(Sprite{path, file});
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
    const TemplateBuilder* build = World::Current().registry().FindTemplate(path);
    // The builder is copied into the template, so later use does not depend on the registry's
    // pointer.
    return build == nullptr ? nullptr : std::make_shared<Template>(Template{path, *build});
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent, bool keepWorldPlacement) {
    if (!original || !original->build) throw std::invalid_argument("Instantiate: the template is missing (it did not load)");
    Trace::Line("instantiate " + original->path);
    World& world = World::Current();
    world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = original->build();
        if (root == nullptr) throw std::runtime_error("template " + original->path + " built nothing");
        // Parenting comes before EndBuild, so the root already has its parent when the build
        // closes.
        if (parent != nullptr) root->transform()->SetParent(parent, keepWorldPlacement);
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return root;
}

}  // namespace engine
