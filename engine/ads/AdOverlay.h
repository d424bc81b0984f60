#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

// What a shown ad puts on the screen, the same in the window and headless: a plain panel over
// everything that reads "Advertisement", the seconds left, and the close button "AdCloseButton"
// once the ad may be closed. The panel catches every touch, so nothing behind it can be pressed.
class AdOverlay final : public Component {
public:
    static constexpr int kSortingOrder = 1000;      // above every dialog
    static constexpr double kClosableAfter = 1.0;  // seconds on screen before the close button shows

    // Puts the panel of ad adId into the active scene; none when no scene is loaded.
    static Ref<GameObject> Create(int32_t adId, double seconds);

protected:
    void Update() override;

private:
    void Refresh();

    int32_t adId_ = 0;
    double shownAt_ = 0.0;
    double seconds_ = 0.0;
    int shownSeconds_ = -1;
    Text* countdown_ = nullptr;
    Button* closeButton_ = nullptr;
};

}  // namespace engine
