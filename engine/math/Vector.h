#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Thin names over glm so game code reads like the rest of the engine.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

namespace vec {
inline float Distance(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }
inline Vector3 Zero() { return Vector3(0.0f); }
inline Vector3 One() { return Vector3(1.0f); }
inline Vector3 Forward() { return Vector3(0.0f, 0.0f, 1.0f); }
inline Vector3 Up() { return Vector3(0.0f, 1.0f, 0.0f); }
inline Vector3 Right() { return Vector3(1.0f, 0.0f, 0.0f); }
}  // namespace vec

namespace quat {
inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
// Euler angles in degrees, applied Z, then X, then Y (yaw last), as a level-headed camera expects.
inline Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qy = glm::angleAxis(glm::radians(yDeg), Vector3(0, 1, 0));
    const Quaternion qx = glm::angleAxis(glm::radians(xDeg), Vector3(1, 0, 0));
    const Quaternion qz = glm::angleAxis(glm::radians(zDeg), Vector3(0, 0, 1));
    return qy * qx * qz;
}
}  // namespace quat

}  // namespace engine
