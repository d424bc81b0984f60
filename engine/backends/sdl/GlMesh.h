#pragma once
#include <epoxy/gl.h>

#include "engine/backends/sdl/MeshData.h"

namespace engine::sdl {

// A mesh on the GPU: vertex array, vertex and index buffers, owned. Attribute locations:
// 0 position, 1 normal, 2 uv (the shaders' a_Position, a_Normal, a_UV).
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ebo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::sdl
