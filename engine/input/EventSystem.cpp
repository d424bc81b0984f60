#include "engine/input/EventSystem.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StableSortSmall.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool TakesPointer(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t != nullptr && t->enabled()) return true;
    return false;
}

// Pointer events go to the nearest object, from the hit one upwards, that takes them.
GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (TakesPointer(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Which targets of an object hear an event: those that are active and enabled, or, for the
// pointer's exit, every target on it, so an element hidden or disabled under the pointer lets go
// of its hover and pressed look (and of whatever its handlers keep) as if the pointer had left it.
enum class Reach { Live, EvenHidden };

template <class Fn>
void ForEachTarget(GameObject* go, Fn&& fn, Reach reach = Reach::Live) {
    if (go == nullptr) return;
    // Handlers may destroy or add components; walk a snapshot.
    std::vector<Ref<PointerTarget>> targets;
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t != nullptr && (reach == Reach::EvenHidden || t->enabled()))
            targets.emplace_back(t);
    for (auto& t : targets)
        if (t && (reach == Reach::EvenHidden || t->isActiveAndEnabled())) fn(*t);
}

// Walks an interface subtree in hierarchy order, leaving in `hit` the last element that takes the
// pointer and contains the point. Each element's placement is made once from its parent's as the
// walk goes down (parent: null to find it by walking up), as the interface renderer does.
void HitInHierarchy(const Transform* t, const Vector2& canvasPoint, const UiPlacement* parent, GameObject*& hit) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (rt == nullptr) {
        for (const Transform* child : t->children()) HitInHierarchy(child, canvasPoint, nullptr, hit);
        return;
    }
    const UiPlacement placement = parent != nullptr ? rt->PlacementIn(*parent) : rt->Placement();
    const auto* g = go->GetComponent<Graphic>();
    if (g != nullptr && g->raycastTarget && g->enabled()) {
        const Vector4 r = placement.Rect();
        const bool empty = r.z <= 0.0f || r.w <= 0.0f;  // an empty rectangle covers nothing
        if (!empty && canvasPoint.x >= r.x && canvasPoint.x <= r.x + r.z && canvasPoint.y >= r.y &&
            canvasPoint.y <= r.y + r.w)
            hit = go;
    }
    for (const Transform* child : t->children()) HitInHierarchy(child, canvasPoint, &placement, hit);
}
}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

void EventSystem::CanvasesTopFirst(std::vector<Canvas*>& canvases) {
    canvases.clear();
    Scene* scene = World::Current().activeScene();
    if (scene == nullptr) return;
    for (Transform* root : scene->roots())
        root->VisitHierarchy(false, [&](GameObject* go) {
            if (auto* c = go->GetComponent<Canvas>(); c != nullptr && c->enabled()) canvases.push_back(c);
        });
    // Higher sorting order on top; equal orders: the later canvas (a dialog opened later) on top.
    std::reverse(canvases.begin(), canvases.end());
    StableSortSmall(canvases, [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
}

GameObject* EventSystem::HitUI(const Vector2& p) const {
    const Vector2 canvasPoint = p / Canvas::ScaleToScreen();
    CanvasesTopFirst(canvases_);
    for (Canvas* canvas : canvases_) {
        GameObject* hit = nullptr;  // the last (topmost) element in hierarchy order that contains the point
        HitInHierarchy(canvas->transform(), canvasPoint, nullptr, hit);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

bool EventSystem::OnTheScreen(const Vector2& p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

GameObject* EventSystem::Hit(const Vector2& p, bool& overUI) const {
    overUI = false;
    if (!OnTheScreen(p)) return nullptr;
    if (GameObject* ui = HitUI(p)) {
        overUI = true;
        return ui;
    }
    Camera* cam = Camera::main();
    if (cam == nullptr) return nullptr;
    auto hit = Physics::Raycast(cam->ScreenPointToRay(p), cam->farClipPlane);
    return hit ? hit->collider->gameObject() : nullptr;
}

GameObject* EventSystem::HitTest(const Vector2& p) const {
    bool overUI = false;
    return Hit(p, overUI);
}

GameObject* EventSystem::HandlerAt(const Vector2& p) const { return HandlerOf(HitTest(p)); }

void EventSystem::Process() {
    const Vector2 p = Input::mousePosition();
    // A pointer put somewhere (a script's, a touch's first contact) moves without axis values.
    const bool moved = p != lastPosition_ || Input::GetAxis("Mouse X") != 0.0f || Input::GetAxis("Mouse Y") != 0.0f;
    lastPosition_ = p;
    const bool buttonEvent = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    if (!moved && !buttonEvent && !hovered_ && !pressed_) return;  // idle pointer: nothing to do

    GameObject* target = HandlerOf(Hit(p, overUI_));
    PointerEventData e{p, 0};

    if (target != hovered_.Get()) {
        ForEachTarget(hovered_.Get(), [&](PointerTarget& t) { t.OnPointerExit(e); }, Reach::EvenHidden);
        hovered_ = target;
        ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerEnter(e); });
    }
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = target;
        dragging_ = false;
        ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerDown(e); });
    }
    if (moved && Input::GetMouseButton(0) && pressed_) {
        PointerEventData drag = e;
        drag.delta = Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
        GameObject* pressed = pressed_.Get();
        if (!dragging_) {
            dragging_ = true;
            ForEachTarget(pressed, [&](PointerTarget& t) { t.OnBeginDrag(drag); });
        }
        ForEachTarget(pressed, [&](PointerTarget& t) { t.OnDrag(drag); });
    }
    if (Input::GetMouseButtonUp(0)) {
        GameObject* pressed = pressed_.Get();
        pressed_.Reset();
        if (dragging_) {
            dragging_ = false;
            ForEachTarget(pressed, [&](PointerTarget& t) { t.OnEndDrag(e); });
        }
        ForEachTarget(pressed, [&](PointerTarget& t) { t.OnPointerUp(e); });
        if (pressed != nullptr && pressed == target) ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerClick(e); });
    }
}

void EventSystem::Click(GameObject* target) {
    PointerEventData e{};
    ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerDown(e); });
    ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerUp(e); });
    ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerClick(e); });
}

void EventSystem::PointerDown(GameObject* target) {
    PointerEventData e{};
    ForEachTarget(target, [&](PointerTarget& t) { t.OnPointerDown(e); });
}

void EventSystem::Hover(GameObject* target, bool entering) {
    PointerEventData e{};
    ForEachTarget(target, [&](PointerTarget& t) {
        if (entering) {
            t.OnPointerEnter(e);
        } else {
            t.OnPointerExit(e);
        }
    });
}

}  // namespace engine
