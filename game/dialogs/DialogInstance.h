#pragma once
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Quenhollow {

// An opened dialog: its component and the instance's root object, which it removes when it goes
// out of scope (or at Close), unless the instance has already gone, for example with its scene.
// Hold it for the whole sequence, so that every way out, a failure too, removes the instance.
template <class D>
class DialogInstance {
public:
    DialogInstance() = default;
    explicit DialogInstance(D* dialog) : dialog_(dialog), root_(dialog->gameObject()) {}
    DialogInstance(DialogInstance&& other) noexcept
        : dialog_(std::exchange(other.dialog_, nullptr)), root_(std::exchange(other.root_, nullptr)) {}
    DialogInstance& operator=(DialogInstance&& other) noexcept {
        if (this != &other) {
            Close();
            dialog_ = std::exchange(other.dialog_, nullptr);
            root_ = std::exchange(other.root_, nullptr);
        }
        return *this;
    }
    DialogInstance(const DialogInstance&) = delete;
    DialogInstance& operator=(const DialogInstance&) = delete;
    ~DialogInstance() { Close(); }

    // The dialog, or null once it has gone.
    D* Get() const { return dialog_.Get(); }
    D* operator->() const { return dialog_.Get(); }
    explicit operator bool() const { return static_cast<bool>(dialog_); }

    // Lets the instance stay after this handle has gone (an inventory icon stays in the bar).
    D* Keep() {
        D* dialog = dialog_.Get();
        root_.Reset();
        dialog_.Reset();
        return dialog;
    }

    // Removes the instance now; nothing when it has already gone.
    void Close() {
        if (engine::GameObject* root = root_.Get()) engine::Object::Destroy(root);
        root_.Reset();
        dialog_.Reset();
    }

private:
    engine::Ref<D> dialog_;
    engine::Ref<engine::GameObject> root_;
};

}  // namespace Quenhollow
