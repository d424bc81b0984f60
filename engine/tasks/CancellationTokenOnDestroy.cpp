/*
 * Ties a fresh cancellation source to the owner's destruction and hands out its token.
 */
#include "engine/tasks/CancellationTokenOnDestroy.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

CancellationToken GetCancellationTokenOnDestroy(Object* owner) {
    if (owner == nullptr) throw std::invalid_argument("GetCancellationTokenOnDestroy: the object is null");
    CancellationTokenSource source;
    if (!owner->IsAlive()) {
        source.Cancel();
    } else {
        // The listener's copy shares the cancel state, which therefore outlives the local source.
        owner->AddDestroyListener([source] { source.Cancel(); });
    }
    return source.Token();
}

}  // namespace engine
