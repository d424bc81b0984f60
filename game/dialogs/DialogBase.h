#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioInfo.h"
#include "game/dialogs/DialogResult.h"

namespace Quenhollow {
class AudioManager;
}

// Base of every dialog: a one-shot result that the dialog's buttons complete, and Cancel when the
// dialog is destroyed before any button did. It also holds the small steps every dialog shares
// (the button wiring, the sounds, the pictures, the reference checks); opening one goes through
// the kit in DialogKit.h.
class DialogBase : public engine::Component {
public:
    // An awaitable over the one result; every read gives the same outcome.
    engine::Task<DialogResult> ClickResult() const { return taskCompletion.Task(); }

    // Presses of one button within this window count once.
    static constexpr int kButtonThrottleMs = 500;

    // A designer reference that must be set; throws naming it when it is not.
    template <class T>
    static T* Required(T* reference, const char* name) {
        if (reference == nullptr) throw std::logic_error(std::string(name) + " is not set in the template");
        return reference;
    }

protected:
    DialogBase() = default;
    void OnDestroy() override { taskCompletion.TrySetResult(DialogResult::Cancel); }

    // Each click of button that passes its own throttle completes the dialog with result, as a
    // try: a dialog already completed stays as it is. The subscription ends with the button.
    void CompleteOnClick(engine::Button* button, DialogResult result) const;
    // Each click of button that passes its own throttle runs action.
    static void OnThrottledClick(engine::Button* button, std::function<void()> action);
    // The same for each click of toggle, raised after its state has flipped.
    static void OnThrottledClick(engine::Toggle* toggle, std::function<void()> action);

    // Plays an effect at once, without fade-in, on the scene's audio manager; throws when the
    // loaded scene has none (after the singleton's own error line).
    static void PlaySE(Quenhollow::AudioInfo::SEList se);
    // The scene's audio manager; throws when the loaded scene has none (after the singleton's own
    // error line).
    static Quenhollow::AudioManager& Audio();
    // The picture at a record's image path, loaded at once; none when the path names no picture.
    static std::shared_ptr<engine::Sprite> PictureAt(const std::optional<std::string>& imagePath);

    engine::CompletionSource<DialogResult> taskCompletion;
};
