#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"

namespace engine::sdl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Vertices and triangles of a mesh, before it goes to the GPU.
//
// The cameras are left-handed (+Z forward, +Y up), so a triangle faces its viewer when its corners
// run counter-clockwise as seen from that viewer in a left-handed frame: for corners a, b, c the
// right-handed cross product (b - a) x (c - a) points *away* from the side it faces. AddTriangle
// orders the corners that way from the normal the face should have, so no builder has to think
// about winding.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
    // A triangle that faces towards `facing`.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& facing);
};

// The primitives, one unit in size and centred on the origin: a cube; a plane in XZ facing +Y; a
// quad in XY facing -Z (towards a camera looking along +Z); a cylinder along Y (radius 0.5, height
// 1); a sphere of radius 0.5.
MeshData BuildPrimitive(PrimitiveMesh mesh);

}  // namespace engine::sdl
