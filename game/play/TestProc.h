#pragma once
#include "engine/core/Component.h"

namespace Quenhollow {

// A developer's trial: each press of the key A uses up the held item 0, as a lock would. Not
// placed in the shipped stage, where it would take the player's item away.
class TestProc : public engine::Component {
public:
    static constexpr const char* kKey = "A";

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }  // the key comes in through a per-frame stream
};

}  // namespace Quenhollow
