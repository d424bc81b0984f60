#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/dialogs/IPlay.h"

namespace Quenhollow {

// A weak handle to a play: none once the scene object that carries it has been destroyed, so a
// dialog that outlives its play (a scene change during its template load, shutdown) leaves the
// next play alone.
class PlayRef {
public:
    PlayRef() = default;
    // P is the component that implements the play.
    template <class P>
    explicit PlayRef(P* play) : life_(play), play_(play) {}

    IPlay* Get() const { return life_ ? play_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    IPlay* operator->() const { return Get(); }

private:
    engine::Ref<engine::Object> life_;
    IPlay* play_ = nullptr;
};

}  // namespace Quenhollow
