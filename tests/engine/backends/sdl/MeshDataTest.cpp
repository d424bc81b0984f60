/*
 * Checks the geometry of the built-in primitive meshes without opening a window. Each test builds
 * a mesh, walks its index list three entries at a time or its vertices one by one, and checks
 * winding, normals, size or position. Closed shapes are tested against their own centre, while the
 * flat ones need a given direction because they have no inside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/backends/sdl/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::PrimitiveMesh;
using engine::Vector3;

// OpenGL keeps counter-clockwise triangles; our cameras are left-handed, so a triangle faces the
// side its right-handed cross product points away from (see MeshData). For every triangle of a
// closed primitive that side must be the outside, or back-face culling would hide the front.
class PrimitiveWinding : public ::testing::TestWithParam<PrimitiveMesh> {};

TEST_P(PrimitiveWinding, EveryTriangleFacesOutwardAndMatchesItsNormals) {
    const engine::sdl::MeshData m = engine::sdl::BuildPrimitive(GetParam());
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        // The minus sign turns the right-handed cross product into the visible side. For a =
        // (0,0,0), b = (1,0,0), c = (0,0,1) the product is (0,-1,0), so the triangle faces up.
        const Vector3 facing = -glm::cross(b.position - a.position, c.position - a.position);
        // The closed shapes are convex and centred on the origin, so the centre of a triangle also
        // serves as its outward direction.
        const Vector3 centre = (a.position + b.position + c.position) / 3.0f;
        ASSERT_GT(glm::length(facing), 0.0f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(facing, centre), 0.0f) << "triangle " << i / 3 << " faces inward";
        EXPECT_GT(glm::dot(facing, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Closed, PrimitiveWinding,
                         ::testing::Values(PrimitiveMesh::Cube, PrimitiveMesh::Cylinder, PrimitiveMesh::Sphere),
                         [](const auto& info) {
                             // Test names must be unique within a suite, so another shape added to
                             // the values needs its own case here or it would also be called
                             // Sphere.
                             switch (info.param) {
                                 case PrimitiveMesh::Cube: return std::string("Cube");
                                 case PrimitiveMesh::Cylinder: return std::string("Cylinder");
                                 default: return std::string("Sphere");
                             }
                         });

TEST(PrimitiveMeshes, AreOneUnitInSizeAndCentred) {
    for (PrimitiveMesh kind : {PrimitiveMesh::Cube, PrimitiveMesh::Plane, PrimitiveMesh::Quad, PrimitiveMesh::Cylinder,
                               PrimitiveMesh::Sphere}) {
        const auto m = engine::sdl::BuildPrimitive(kind);
        // Both bounds start far beyond the mesh, so the first vertex replaces them.
        Vector3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        const Vector3 centre = (lo + hi) * 0.5f, size = hi - lo;
        EXPECT_NEAR(glm::length(centre), 0.0f, 1e-5f) << static_cast<int>(kind);
        // Only the longest side has to be 1, as the plane and the quad are flat.
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1.0f, 1e-5f) << static_cast<int>(kind);
    }
}

TEST(PrimitiveMeshes, ThePlaneFacesUpAndTheQuadFacesMinusZ) {
    const Vector3 up(0, 1, 0), towardCamera(0, 0, -1);
    for (auto [kind, side] : {std::pair{PrimitiveMesh::Plane, up}, std::pair{PrimitiveMesh::Quad, towardCamera}}) {
        const auto m = engine::sdl::BuildPrimitive(kind);
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const auto& a = m.vertices[m.indices[i]].position;
            const auto& b = m.vertices[m.indices[i + 1]].position;
            const auto& c = m.vertices[m.indices[i + 2]].position;
            EXPECT_GT(glm::dot(-glm::cross(b - a, c - a), side), 0.0f);
        }
    }
}

}  // namespace
