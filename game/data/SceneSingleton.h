#pragma once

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
std::string DottedTypeName(const std::type_info& type);

// The run's cached manager of one type (in GameData), none at first.
engine::Ref<engine::Component>& CachedInstance(const std::type_info& type);

}  // namespace scene_singleton_detail

// Base of the scene-wide managers: one component of each kind per scene, reached through Instance().
// The cache (one per type, kept for the run in GameData) is a weak handle, so a manager destroyed
// with its scene counts as none and the next access finds the new scene's manager.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The scene's manager, or null (with an error line in the log) when the loaded scene has none.
    static T* Instance() {
        engine::Ref<engine::Component>& cached = scene_singleton_detail::CachedInstance(typeid(T));
        if (!cached) {
            cached = engine::FindObjectOfType<T>();
            if (!cached) engine::Debug::LogError(MissingLine());
        }
        // Only a T is ever cached under T's type.
        return static_cast<T*>(cached.Get());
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
        engine::Ref<engine::Component>& cached = scene_singleton_detail::CachedInstance(typeid(T));
        if (cached) {
            if (cached.Get() == this) return true;
            engine::Object::Destroy(this);
            return false;
        }
        cached = static_cast<T*>(this);
        return true;
    }

    void Awake() override { CheckInstance(); }
};
