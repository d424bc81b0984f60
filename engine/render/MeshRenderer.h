#pragma once
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

enum class PrimitiveMesh : int32_t { Cube, Plane, Quad, Cylinder, Sphere };

// A primitive mesh (1 unit in size, centred) drawn with the material.
class MeshRenderer final : public Renderer {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
};

}  // namespace engine
