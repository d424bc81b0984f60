/*
 * Builds the panel of a shown ad out of ordinary UI objects and keeps its countdown and close
 * button up to date. Create lays out the tree, hands the new component its id, start time and
 * widgets, and refreshes it once; after that Update refreshes it each frame. Pressing the close
 * button only reports the ad's id to AdService, and nothing here removes the panel.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The cast is unchecked, so go must come from CreateUIObject, whose objects carry a RectTransform.
RectTransform* Placed(GameObject* go, Vector2 position, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the
// parent's size.
void Stretched(GameObject* go) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->anchorMin = Vector2(0, 0);
    rect->anchorMax = Vector2(1, 1);
    rect->sizeDelta = Vector2(0, 0);
    rect->anchoredPosition = Vector2(0, 0);
}

Text* Label(Transform* parent, const char* name, const char* text, int fontSize, Vector2 position, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    Placed(go, position, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color(0.95f, 0.95f, 0.95f, 1.0f);
    return label;
}
}  // namespace

Ref<GameObject> AdOverlay::Create(int32_t adId, double seconds) {
    if (!World::HasCurrent() || World::Current().activeScene() == nullptr) return nullptr;
    GameObject* root = CreateUIObject("AdOverlay");
    Stretched(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;

    GameObject* panel = CreateUIObject("AdPanel", root->transform());
    Stretched(panel);
    panel->AddComponent<Image>()->color = Color(0.16f, 0.17f, 0.19f, 1.0f);

    Label(root->transform(), "AdTitle", "Advertisement", 72, Vector2(0, 120), Vector2(1200, 140))->bold = true;
    Text* countdown = Label(root->transform(), "AdCountdown", "", 48, Vector2(0, -20), Vector2(600, 100));

    GameObject* close = CreateUIObject("AdCloseButton", root->transform());
    auto* closeRect = Placed(close, Vector2(-70, -70), Vector2(100, 100));
    // With both anchors in the corner, the position set above counts from there: 70 units left and
    // 70 down.
    closeRect->anchorMin = closeRect->anchorMax = Vector2(1, 1);  // the top right corner, as ads have it
    close->AddComponent<Image>()->color = Color(0.30f, 0.32f, 0.36f, 1.0f);
    auto* button = close->AddComponent<Button>();
    GameObject* cross = Label(close->transform(), "Caption", "X", 48, Vector2(0, 0), Vector2(100, 100))->gameObject();
    // Replaces the fixed size given to Label, so the caption fills the button whatever its size.
    Stretched(cross);
    // Captures the id and no pointer, so a press after the ad has gone is harmless: Close ignores
    // ids that are no longer live.
    button->onClick.Connect([adId] { AdService::Current().Close(adId); });
    close->SetActive(false);

    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->adId_ = adId;
    overlay->shownAt_ = Time::unscaledTime;
    overlay->seconds_ = seconds;
    overlay->countdown_ = countdown;
    overlay->closeButton_ = button;
    // Needs the fields above. It fills the countdown at once, so the label isn't empty until the
    // first Update.
    overlay->Refresh();
    return root;
}

void AdOverlay::Update() { Refresh(); }

void AdOverlay::Refresh() {
    // Unscaled: an ad plays on while the game is paused.
    const double elapsed = Time::unscaledTime - shownAt_;
    // Rounds up, so 0 appears only when the time is over: of 5 s, 0.2 s elapsed leaves 4.8 and
    // shows 5, while 5.3 s is held at 0.
    const int left = static_cast<int>(std::ceil(std::max(0.0, seconds_ - elapsed)));
    // The text is rebuilt only when the whole second changes. shownSeconds_ starts at -1, which
    // left never is, so the first call writes it.
    if (left != shownSeconds_) {
        shownSeconds_ = left;
        countdown_->text = std::to_string(left);
    }
    if (elapsed >= kClosableAfter && !closeButton_->gameObject()->activeSelf()) closeButton_->gameObject()->SetActive(true);
}

}  // namespace engine
