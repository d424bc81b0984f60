#include "engine/rx/Disposable.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"

namespace engine {

void Disposable::AddTo(Object* owner) {
    if (owner == nullptr) throw std::invalid_argument("Disposable::AddTo: the object is null");
    if (!owner->IsAlive()) {
        Dispose();
        return;
    }
    // The listener list wants copyable callbacks; the subscription itself stays single.
    // Should the listener be dropped unfired (the object freed during its own teardown), the
    // held Disposable still ends the subscription in its destructor.
    auto held = std::make_shared<Disposable>(std::move(*this));
    owner->AddDestroyListener([held] { held->Dispose(); });
}

}  // namespace engine
