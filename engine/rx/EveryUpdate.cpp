/*
 * Builds a stream that emits whenever the scheduler runs its callback and that ends with its
 * component. Each subscription registers its own callback; destroying the component completes the
 * observer, while disposing stops it without completing.
 */
#include "engine/rx/EveryUpdate.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/FrameScheduler.h"

namespace engine {

Observable<Unit> EveryUpdate(Component* component) {
    if (component == nullptr) throw std::invalid_argument("EveryUpdate: the component is null");
    Ref<Component> owner = component;
    return Observable<Unit>([owner](Observer<Unit> observer) {
        // The component may be gone by the time someone subscribes; the stream then completes at
        // once.
        if (!owner) {
            observer.Completed();
            return Disposable();
        }
        auto shared = std::make_shared<Observer<Unit>>(std::move(observer));
        auto entry = std::make_shared<detail::FrameCallback>();
        entry->fn = [shared] { shared->Next(Unit{}); };
        FrameScheduler::Current().AddEveryFrame(entry);
        const uint64_t key = owner->AddDestroyListener([entry, shared] {
            if (!entry->active) return;
            entry->active = false;
            shared->Completed();
        });
        return Disposable([entry, owner, key] {
            entry->active = false;
            // Taking the listener back keeps a long-lived component from gathering those of ended
            // subscriptions.
            if (Component* c = owner.Get()) c->RemoveDestroyListener(key);
        });
    });
}

}  // namespace engine
