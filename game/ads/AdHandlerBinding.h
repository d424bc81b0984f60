#pragma once
#include <string>

#include "engine/ads/MobileAd.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"

namespace Quenhollow {

// An ad event handler bound to its manager that never outlives it: once the manager has gone
// (its scene unloaded), the event is dropped with one trace line.
template <class Manager, class... Args>
auto BindAdHandler(Manager* manager, void (Manager::*handler)(engine::MobileAd&, Args...), const char* event) {
    return [self = engine::Ref<Manager>(manager), handler, event](engine::MobileAd& sender, Args... args) {
        Manager* alive = self.Get();
        if (alive == nullptr) {
            engine::Trace::Line(std::string("ad ") + engine::AdKindName(sender.kind()) + " " + event +
                                " dropped: its manager has gone");
            return;
        }
        (alive->*handler)(sender, args...);
    };
}

}  // namespace Quenhollow
