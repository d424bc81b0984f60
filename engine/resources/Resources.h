#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A text file under Resources/ (PATH.json or PATH.txt).
struct TextAsset {
    std::string path;
    std::string text;
};

// A picture under Resources/ (PATH.png). Pixels are decoded by the renderer when it first draws it.
struct Sprite {
    std::string path;  // resource path, without extension
    std::string file;  // file on disk
};

// A template (prefab): a builder that makes a hierarchy as a root of the active scene and returns
// its root.
struct Template {
    std::string path;
    std::function<GameObject*()> build;
};

// Loads what the game names by resource path. A missing path yields null; the caller's next use fails.
class Resources {
public:
    // Folders searched in order, each holding a Resources/ folder.
    static void SetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }
    static const std::vector<std::string>& roots() { return Roots(); }

    // Lists a template in the running game's registry (tests and tools; the game lists its
    // templates in one place at start).
    static void RegisterTemplate(const std::string& path, std::function<GameObject*()> build);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    // The file of a resource with one of the extensions, or "" when there is none.
    static std::string FindFile(const std::string& path, std::initializer_list<const char*> extensions);

private:
    static std::vector<std::string>& Roots();  // the running runtime's (the runtime defines this)
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
};

template <>
inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path) { return LoadText(path); }
template <>
inline std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) { return LoadSprite(path); }
template <>
inline std::shared_ptr<Template> Resources::Load<Template>(const std::string& path) { return LoadTemplate(path); }

// Creates an instance of a template. Throws when the template is null (a failed load).
// keepWorldPlacement: the instance keeps the template's world placement under the parent.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr,
                        bool keepWorldPlacement = false);

}  // namespace engine
