#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioInfo.h"
#include "game/data/MasterDataManager.h"
#include "game/dialogs/DialogResult.h"

namespace Quenhollow {
class GameManager;
}

// Base of every dialog: a one-shot result that the dialog's buttons complete, and Cancel when the
// dialog is destroyed before any button did. It also holds the steps every dialog's ShowAsync
// shares (creating the instance, the button wiring, reaching the scene's managers).
class DialogBase : public engine::Component {
public:
    // An awaitable over the one result; every read gives the same outcome.
    engine::Task<DialogResult> ClickResult() const { return taskCompletion.Task(); }

    // Presses of one button within this window count once.
    static constexpr int kButtonThrottleMs = 500;

protected:
    DialogBase() = default;
    void OnDestroy() override { taskCompletion.TrySetResult(DialogResult::Cancel); }

    // Each click of button that passes its own throttle completes the dialog with result, as a
    // try: a dialog already completed stays as it is. The subscription ends with the button.
    void CompleteOnClick(engine::Button* button, DialogResult result) const;
    // Each click of button that passes its own throttle runs action.
    static void OnThrottledClick(engine::Button* button, std::function<void()> action);

    // Creates an instance of a loaded template (under parent, keeping its local placement, or as a
    // new root of the active scene) and takes its component D. Throws, naming the path, when the
    // template did not load or holds no D; an instance without D is removed again.
    template <class D>
    static D* CreateInstance(const std::shared_ptr<engine::Template>& loaded, const std::string& path,
                             engine::Transform* parent = nullptr);
    // Removes an instance that may already be gone.
    static void DestroyInstance(const engine::Ref<engine::GameObject>& instance);

    // The scene's managers; each throws when the loaded scene has none (after the singleton's
    // own error line).
    static Quenhollow::GameManager& Game();
    // Plays an effect at once, without fade-in, on the scene's audio manager.
    static void PlaySE(Quenhollow::AudioInfo::SEList se);

    // The record of id in a master table; throws naming the table and the id when it is absent.
    template <class R>
    static const R& RecordOf(const Quenhollow::MasterTable<R>& table, int32_t id, const char* tableName);
    // The entry of a per-language text list at the settings language, read now. Throws, naming
    // what, when the list is absent or has no entry there.
    static const std::string& TextInLanguage(const std::optional<std::vector<std::string>>& texts,
                                             const std::string& what);
    // The picture at a record's image path, loaded at once; none when the path names no picture.
    static std::shared_ptr<engine::Sprite> PictureAt(const std::optional<std::string>& imagePath);

    // A designer reference that must be set; throws naming it when it is not.
    template <class T>
    static T* Required(T* reference, const char* name) {
        if (reference == nullptr) throw std::logic_error(std::string(name) + " is not set in the template");
        return reference;
    }

    engine::CompletionSource<DialogResult> taskCompletion;

private:
    [[noreturn]] static void ThrowNoComponent(const std::string& path);
};

template <class D>
D* DialogBase::CreateInstance(const std::shared_ptr<engine::Template>& loaded, const std::string& path,
                              engine::Transform* parent) {
    if (!loaded) throw std::runtime_error("template " + path + " did not load");
    engine::GameObject* root = engine::Instantiate(loaded, parent, false);
    D* component = root->GetComponent<D>();
    if (component == nullptr) {
        engine::Object::Destroy(root);
        ThrowNoComponent(path);
    }
    return component;
}

template <class R>
const R& DialogBase::RecordOf(const Quenhollow::MasterTable<R>& table, int32_t id, const char* tableName) {
    const auto it = table.find(id);
    if (it == table.end()) throw std::out_of_range(std::string(tableName) + ": no record with Id " + std::to_string(id));
    return it->second;
}
