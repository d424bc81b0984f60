/*
 * Works out where on the screen a pointer must go to reach a named object, and what the hit test
 * takes there. Find gathers the candidates front to back, places each by its kind (a RectTransform
 * by its rectangle, anything else by its collider through the main camera) and returns the first
 * whose hit test lands on it. Failing that it returns the first candidate with a point, then a
 * bare target, so a caller can tell a missing, an off-screen and a covered object apart. No state
 * is kept between calls: the scene, screen, camera and event system are read anew.
 */
#include "engine/input/PointerPlace.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Points per side of the grid, so a collider whose centre does not land costs up to 25 more hit
// tests.
constexpr int kGrid = 5;

// Walks up from `go` to the top of its hierarchy; a null `go`, a hit test that took nothing, is
// never a match.
bool IsSelfOrChild(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

bool Named(const GameObject* go, const std::string& name) {
    // An object whose destruction has been requested no longer counts, even if its name matches.
    return go->IsAlive() && !go->IsDestroyRequested() && go->name() == name;
}

// The active objects of that name, the ones the pointer meets first in front: interface elements
// by their canvases' order and, within one canvas, later elements first; then the rest in scene order.
std::vector<GameObject*> Candidates(const std::string& name) {
    std::vector<GameObject*> found;
    std::vector<Canvas*> canvases;
    EventSystem::CanvasesTopFirst(canvases);
    for (Canvas* canvas : canvases) {
        std::vector<GameObject*> inCanvas;
        canvas->transform()->VisitHierarchy(false, [&](GameObject* go) {
            if (Named(go, name)) inCanvas.push_back(go);
        });
        // Reversed per canvas, so the order of the canvases themselves stands: A, B, C as visited
        // go in as C, B, A.
        found.insert(found.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    Scene* scene = World::Current().activeScene();
    if (scene == nullptr) return found;
    for (Transform* root : scene->roots())
        root->VisitHierarchy(false, [&](GameObject* go) {
            // Canvas objects in the scene are met again here; the search keeps them at their
            // earlier place in the list.
            if (Named(go, name) && std::find(found.begin(), found.end(), go) == found.end()) found.push_back(go);
        });
    return found;
}

PointerPlace At(GameObject* target, const Vector2& point) {
    // The hit test may take another object than the target; both are kept, and Lands compares
    // them.
    return PointerPlace{target, point, EventSystem::Current().HitTest(point)};
}

PointerPlace PlaceOfElement(GameObject* go, const RectTransform& rect) {
    const Vector4 r = rect.WorldRect();
    if (r.z <= 0.0f || r.w <= 0.0f) return PointerPlace{go, std::nullopt, nullptr};
    // The scale turns canvas units into screen pixels: a rectangle at (100, 50) of 200 by 40 has
    // its centre at (200, 70), which a scale of 2 puts at (400, 140).
    const Vector2 centre = Vector2(r.x + r.z * 0.5f, r.y + r.w * 0.5f) * Canvas::ScaleToScreen();
    if (!EventSystem::OnTheScreen(centre)) return PointerPlace{go, std::nullopt, nullptr};
    return At(go, centre);
}

// The first enabled collider of the object or its children. CentreOf uses this too, so the centre
// and the screen box belong to the same collider.
Collider* ColliderOf(const GameObject& go) {
    for (Collider* c : go.GetComponentsInChildren<Collider>())
        if (c->enabled()) return c;
    return nullptr;
}

// The corners of the collider's bounds in the world.
std::vector<Vector3> Corners(const Collider& collider) {
    const glm::mat4 toWorld = collider.transform()->localToWorldMatrix();
    std::vector<Vector3> corners;
    // Stays zero for a collider that is neither box nor sphere: its eight corners then fall on the
    // centre, VisibleBox comes out empty, and only the centre is tried.
    Vector3 half(0.0f);
    bool local = true;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        half = box->size * 0.5f;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const Vector3 scale = glm::abs(collider.transform()->lossyScale());
        // The largest axis scale counts: radius 0.5 under a scale of (1, -3, 2) gives 1.5.
        half = Vector3(sphere->radius * std::max({scale.x, scale.y, scale.z}));
        local = false;  // a sphere keeps its size in every direction
    }
    const Vector3 centre = Vector3(toWorld * glm::vec4(collider.center, 1.0f));
    for (int i = 0; i < 8; ++i) {
        // Each bit of `i` picks the side on one axis: 5 (binary 101) gives (1, -1, 1).
        const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        // A box corner is built in local space and goes through the matrix, which turns and scales
        // it; a sphere's half size is already in world units and is added along the world axes.
        corners.push_back(local ? Vector3(toWorld * glm::vec4(collider.center + sign * half, 1.0f)) : centre + sign * half);
    }
    return corners;
}

// The part of the screen the collider's bounds cover (x, y, width, height); empty when none.
Vector4 VisibleBox(const Camera& cam, const Collider& collider) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Starts inside out, with the minimum at the far edges and the maximum at 0, so that the first
    // corner in front of the camera narrows it.
    float minX = w, minY = h, maxX = 0.0f, maxY = 0.0f;
    int behind = 0;
    const std::vector<Vector3> corners = Corners(collider);
    for (const Vector3& corner : corners) {
        const Vector3 s = cam.WorldToScreenPoint(corner);
        if (s.z <= cam.nearClipPlane) {
            ++behind;
            continue;
        }
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    if (behind == static_cast<int>(corners.size())) return Vector4(0.0f);
    if (behind > 0) return Vector4(0.0f, 0.0f, w, h);  // it reaches behind the eye: any point may show it
    minX = std::max(minX, 0.0f);
    minY = std::max(minY, 0.0f);
    maxX = std::min(maxX, w);
    maxY = std::min(maxY, h);
    // Bounds wholly to one side of the screen end here: x from -80 to -20 is cut to 0 and 0.
    if (maxX <= minX || maxY <= minY) return Vector4(0.0f);
    return Vector4(minX, minY, maxX - minX, maxY - minY);
}

PointerPlace PlaceOfSceneObject(GameObject* go) {
    Camera* cam = Camera::main();
    const Collider* collider = ColliderOf(*go);
    if (cam == nullptr || collider == nullptr) return PointerPlace{go, std::nullopt, nullptr};

    // May be none while part of the object still shows, as with a wide wall whose middle is off
    // the screen, so the grid below does not depend on it.
    const std::optional<Vector2> centre = PointerPlace::OnScreen(PointerPlace::CentreOf(*go));
    if (centre) {
        if (PointerPlace place = At(go, *centre); place.Lands()) return place;
    }
    const Vector4 box = VisibleBox(*cam, *collider);
    if (box.z > 0.0f && box.w > 0.0f) {
        for (int row = 0; row < kGrid; ++row) {  // from the top, left to right, as one reads
            for (int col = 0; col < kGrid; ++col) {
                // Samples the middle of each cell; y grows upwards, so rows are subtracted from
                // the top edge. For a box at (100, 200) of 50 by 100, the first point is (105,
                // 290).
                const Vector2 p(box.x + box.z * (static_cast<float>(col) + 0.5f) / kGrid,
                                box.y + box.w - box.w * (static_cast<float>(row) + 0.5f) / kGrid);
                if (PointerPlace place = At(go, p); place.Lands()) return place;
            }
        }
    }
    // Nothing of it takes the pointer: the press goes where it shows, and what covers it takes it.
    if (centre) return At(go, *centre);
    // The collider's centre is off the screen, so the middle of the part that shows stands in for
    // it.
    if (box.z > 0.0f && box.w > 0.0f) return At(go, Vector2(box.x + box.z * 0.5f, box.y + box.w * 0.5f));
    return PointerPlace{go, std::nullopt, nullptr};
}

// An element shows only under an enabled canvas.
bool UnderEnabledCanvas(const GameObject& go) {
    // Starts at the object itself, so an element that carries the canvas counts as under it.
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) return true;
    return false;
}

PointerPlace PlaceOf(GameObject* go) {
    // The kind of transform decides: an element is never looked for through its collider, nor a
    // scene object through a canvas.
    if (auto* rect = dynamic_cast<RectTransform*>(go->transform())) {
        return UnderEnabledCanvas(*go) ? PlaceOfElement(go, *rect) : PointerPlace{go, std::nullopt, nullptr};
    }
    return PlaceOfSceneObject(go);
}

}  // namespace

bool PointerPlace::Lands() const { return point && IsSelfOrChild(landed, target); }

PointerPlace PointerPlace::Find(const std::string& name) {
    const std::vector<GameObject*> candidates = Candidates(name);
    if (candidates.empty()) return PointerPlace{};
    std::optional<PointerPlace> firstOnScreen;
    for (GameObject* go : candidates) {
        PointerPlace place = PlaceOf(go);
        if (place.Lands()) return place;
        // Kept only as a fallback: a covered candidate in front gives way to a later one of the
        // same name that the pointer can reach.
        if (place.point && !firstOnScreen) firstOnScreen = place;
    }
    return firstOnScreen.value_or(PointerPlace{candidates.front(), std::nullopt, nullptr});
}

std::optional<Vector2> PointerPlace::OnScreen(const Vector3& world) {
    Camera* cam = Camera::main();
    if (cam == nullptr) return std::nullopt;
    const Vector3 s = cam->WorldToScreenPoint(world);
    // Tested before the screen bounds, because a point behind the camera can still project to
    // coordinates within them.
    if (s.z <= cam->nearClipPlane) return std::nullopt;
    const Vector2 p(s.x, s.y);
    return EventSystem::OnTheScreen(p) ? std::optional<Vector2>(p) : std::nullopt;
}

Vector3 PointerPlace::CentreOf(const GameObject& go) {
    // The centre is in the space of the collider's own transform, which may be a child's, so that
    // matrix is used and not the one of `go`.
    if (const Collider* c = ColliderOf(go))
        return Vector3(c->transform()->localToWorldMatrix() * glm::vec4(c->center, 1.0f));
    return go.transform()->position();
}

}  // namespace engine
