/*
 * Holds a camera's view of the scene: it builds the view and projection matrices from the object's
 * transform and the lens fields, and uses both to convert between screen points and world space.
 * Drawing is passed on to the graphics device. Screen points have their origin at the bottom left,
 * with y growing upwards.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

// The first match in the scene's object order wins; depth plays no part in the choice.
Camera* Camera::main() {
    Scene* scene = World::Current().activeScene();
    if (scene == nullptr) return nullptr;
    for (const auto& obj : scene->objects()) {
        if (!obj->IsAlive() || !obj->activeInHierarchy()) continue;
        if (auto* cam = obj->GetComponent<Camera>(); cam != nullptr && cam->isMain && cam->enabled()) return cam;
    }
    return nullptr;
}

// isMain is not copied, so copying from the main camera does not make this one a candidate for
// main().
void Camera::CopyFrom(const Camera& other) {
    transform()->SetPosition(other.transform()->position());
    transform()->SetRotation(other.transform()->rotation());
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    backgroundColor = other.backgroundColor;
    clearFlags = other.clearFlags;
    cullingMask = other.cullingMask;
    depth = other.depth;
}

bool Camera::Draws(const GameObject& go) const {
    const int layer = go.layer();
    // The range check comes first because shifting by a negative or too large count is undefined.
    // A mask of binary 101 draws layers 0 and 2.
    return layer >= 0 && layer <= 31 && ((cullingMask >> layer) & 1u) != 0;
}

void Camera::RenderWithShader(const Shader& shader, const std::string& replacementTag) {
    GraphicsDevice* device = Graphics::device();
    if (device == nullptr || device->ScissorHoldsNothing()) return;
    device->RenderCamera(*this, &shader, replacementTag);
}

PixelRect Camera::DrawnRect(int width, int height) const {
    GraphicsDevice* device = Graphics::device();
    // Without a device the result is a default PixelRect.
    return device != nullptr ? device->DrawnRect(*this, width, height) : PixelRect{};
}

glm::mat4 Camera::ViewMatrix() const {
    const Vector3 eye = transform()->position();
    const Quaternion rot = transform()->rotation();
    // Cameras look along +Z of their object (as the scene's objects face), with +Y up.
    return glm::lookAtLH(eye, eye + rot * Vector3(0, 0, 1), rot * Vector3(0, 1, 0));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // This projection maps depth to -1 at the near plane and 1 at the far plane; ScreenPointToRay
    // relies on those two values.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(const Vector2& p) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // On a screen 1920 wide, x = 480 gives 0.25 * 2 - 1 = -0.5.
    const float ndcX = (p.x / w) * 2.0f - 1.0f;
    const float ndcY = (p.y / h) * 2.0f - 1.0f;
    const glm::mat4 inv = glm::inverse(ProjectionMatrix(w / h) * ViewMatrix());
    glm::vec4 nearP = inv * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    // Undoing a perspective projection leaves w different from 1, so each point must be divided by
    // it before use.
    nearP /= nearP.w;
    farP /= farP.w;
    // The ray starts on the near plane, so hit distances are measured from there and not from the
    // eye.
    return Ray{Vector3(nearP), glm::normalize(Vector3(farP - nearP))};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(w / h) * view;
    if (clip.w <= 0.0f) return Vector3(0.0f, 0.0f, view.z);  // behind: no place on the screen
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    // Reverses the mapping in ScreenPointToRay: -0.5 on a width of 1920 returns to 480. The z is
    // the depth in front of the camera, in world units.
    return Vector3((ndcX + 1.0f) * 0.5f * w, (ndcY + 1.0f) * 0.5f * h, view.z);
}

}  // namespace engine
