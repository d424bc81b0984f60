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
