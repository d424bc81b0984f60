#include <gtest/gtest.h>

#include "engine/math/Vector.h"

namespace {

using engine::Vector3;
namespace quat = engine::quat;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(VectorTest, EulerAnglesOfNinetyDegreesYawRightPitchDownAndRollAsACameraExpects) {
    ExpectNear(quat::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));   // yaw right
    ExpectNear(quat::Euler(90, 0, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0));  // pitch down
    ExpectNear(quat::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));   // roll
    ExpectNear(quat::Identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(VectorTest, EulerAnglesTurnAboutZThenXThenYSoTheYawComesLast) {
    // Pitching down first, then yawing, still looks straight down.
    ExpectNear(quat::Euler(90, 90, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0));
    // Rolling first turns the right hand up; the pitch then turns up into forward.
    ExpectNear(quat::Euler(90, 0, 90) * Vector3(1, 0, 0), Vector3(0, 0, 1));
}

}  // namespace
