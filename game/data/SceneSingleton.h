#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace scene_singleton_detail {

// "Quenhollow.AudioManager" for Quenhollow::AudioManager, "ClearSceneManager" for a global class.
inline std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

}  // namespace scene_singleton_detail

// Base of the scene-wide managers: one component of each kind per scene, reached through Instance().
// The cache is a weak handle, so a manager destroyed with its scene counts as none and the next
// access finds the new scene's manager.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The scene's manager, or null (with an error line in the log) when the loaded scene has none.
    static T* Instance() {
        if (instance_) return instance_.Get();
        instance_ = engine::FindObjectOfType<T>();
        if (!instance_) engine::Debug::LogError(MissingLine());
        return instance_.Get();
    }

    // The error line Instance() writes when there is no manager.
    static std::string MissingLine() {
        static const std::string line =
            scene_singleton_detail::DottedTypeName(typeid(T)) + " をアタッチしているGameObjectはありません";
        return line;
    }

protected:
    SceneSingleton() = default;

    // True when this component is the scene's manager. A second one removes its own component
    // (its object and the object's other components stay).
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (instance_) {
            if (instance_.Get() == self) return true;
            engine::Object::Destroy(this);
            return false;
        }
        instance_ = self;
        return true;
    }

    void Awake() override { CheckInstance(); }

private:
    static inline engine::Ref<T> instance_;
};
