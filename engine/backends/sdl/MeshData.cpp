/*
 * Builds the vertex and index lists of the engine's primitive shapes on the CPU. BuildPrimitive
 * picks a builder; the builders append vertices, then join them by index through AddTriangle,
 * which settles the winding. Flat shapes go through AddFace, while the cylinder and sphere lay out
 * rings whose index arithmetic depends on the order in which vertices were added.
 */
#include "engine/backends/sdl/MeshData.h"

#include <cmath>
#include <numbers>

#include "engine/render/MeshRenderer.h"

namespace engine::sdl {

// The index returned is the vertex's place in the list, so it stays right as long as vertices are
// only appended.
uint32_t MeshData::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

// The three vertices must already be in the list. Only the sign of the dot product counts, so
// `facing` need not have unit length. For the quad's first triangle the cross product is (0, 0, 1)
// and facing is (0, 0, -1): the dot product is -1 and the order stays. A triangle without area
// gives 0 and also keeps its order.
void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& facing) {
    const Vector3 cross =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (glm::dot(cross, facing) > 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A flat four-cornered face: corners in order around its edge, uv from (0,0) to (1,1).
void AddFace(MeshData& m, const Vector3& normal, const Vector3 (&corners)[4]) {
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    uint32_t ids[4];
    for (int i = 0; i < 4; ++i) ids[i] = m.AddVertex(corners[i], normal, uvs[i]);
    // The face is split along the diagonal from corner 0 to corner 2, which is why the corners
    // must run around the edge and not zigzag.
    m.AddTriangle(ids[0], ids[1], ids[2], normal);
    m.AddTriangle(ids[0], ids[2], ids[3], normal);
}

// Corners are not shared between faces, because each face needs its own normal and uv: 6 faces
// give 24 vertices and 36 indices.
MeshData Cube() {
    MeshData m;
    const float h = 0.5f;
    // Each face: its normal, then its corners seen from outside, lower left first.
    AddFace(m, {0, 0, -1}, {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}});
    AddFace(m, {0, 0, 1}, {{h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}});
    AddFace(m, {-1, 0, 0}, {{-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}});
    AddFace(m, {1, 0, 0}, {{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}});
    AddFace(m, {0, 1, 0}, {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}});
    AddFace(m, {0, -1, 0}, {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}});
    return m;
}

MeshData Plane() {
    MeshData m;
    AddFace(m, {0, 1, 0}, {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    return m;
}

MeshData Quad() {
    MeshData m;
    AddFace(m, {0, 0, -1}, {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    return m;
}

MeshData Cylinder() {
    constexpr int kSegments = 32;
    MeshData m;
    // Side: a ring of vertex pairs with outward normals.
    for (int i = 0; i <= kSegments; ++i) {
        // The ring has 33 pairs for 32 segments. The last pair repeats the first position with u =
        // 1, so the final strip runs from 31/32 to 1 and not back to 0.
        const float u = static_cast<float>(i) / kSegments;
        const float a = u * 2.0f * kPi;
        const Vector3 n(std::cos(a), 0, std::sin(a));
        m.AddVertex(Vector3(n.x * 0.5f, -0.5f, n.z * 0.5f), n, {u, 0});
        m.AddVertex(Vector3(n.x * 0.5f, 0.5f, n.z * 0.5f), n, {u, 1});
    }
    for (uint32_t i = 0; i < kSegments; ++i) {
        // Pair i sits at 2i (bottom) and 2i + 1 (top). For i = 31 that gives b0 = 62 and t1 = 65,
        // the last of the 66 side vertices.
        const uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        const Vector3 mid = glm::normalize(m.vertices[b0].normal + m.vertices[b1].normal);
        m.AddTriangle(b0, b1, t1, mid);
        m.AddTriangle(b0, t1, t0, mid);
    }
    // Caps: a centre and a rim each.
    for (const float y : {0.5f, -0.5f}) {
        const Vector3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        const uint32_t centre = m.AddVertex(Vector3(0, y, 0), n, {0.5f, 0.5f});
        // Must be read after the centre is added: for the top cap the centre is 66 and the rim
        // starts at 67.
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i <= kSegments; ++i) {
            const float a = static_cast<float>(i) / kSegments * 2.0f * kPi;
            m.AddVertex(Vector3(std::cos(a) * 0.5f, y, std::sin(a) * 0.5f), n,
                        {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        // Both caps list their rim in the same direction; AddTriangle swaps the corners of the
        // bottom one, which faces the other way.
        for (uint32_t i = 0; i < kSegments; ++i) m.AddTriangle(centre, first + i, first + i + 1, n);
    }
    return m;
}

MeshData Sphere() {
    constexpr int kRings = 16;
    constexpr int kSegments = 32;
    MeshData m;
    for (int r = 0; r <= kRings; ++r) {
        const float v = static_cast<float>(r) / kRings;
        const float polar = v * kPi;  // 0 at the bottom pole
        for (int s = 0; s <= kSegments; ++s) {
            const float u = static_cast<float>(s) / kSegments;
            const float a = u * 2.0f * kPi;
            // Rows climb from y = -1 at r = 0 through the equator at r = 8 to y = 1 at r = 16.
            const Vector3 n(std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a));
            m.AddVertex(n * 0.5f, n, {u, v});
        }
    }
    const uint32_t row = kSegments + 1;
    for (uint32_t r = 0; r < kRings; ++r) {
        for (uint32_t s = 0; s < kSegments; ++s) {
            // The corners of one grid cell: a and b on the lower row, c and d above them. With 33
            // vertices a row, r = 1 and s = 0 give 33, 34, 66 and 67.
            const uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            const Vector3 mid =
                m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
            // Skip the slivers that collapse at the poles.
            if (r != 0) m.AddTriangle(a, b, d, mid);
            // In the top row c and d meet at the pole, as a and b do in the bottom row, so those
            // rows get one triangle per segment.
            if (r != kRings - 1) m.AddTriangle(a, d, c, mid);
        }
    }
    return m;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Cube: return Cube();
        case PrimitiveMesh::Plane: return Plane();
        case PrimitiveMesh::Quad: return Quad();
        case PrimitiveMesh::Cylinder: return Cylinder();
        case PrimitiveMesh::Sphere: return Sphere();
    }
    return Cube();  // an out-of-range value still draws something visible
}

}  // namespace engine::sdl
