/*
 * Uploads pixel memory into OpenGL textures and ties each texture name to one object. Both
 * factories generate a name, fill level 0, set wrapping and filtering, then pass the name to the
 * private constructor, leaving it bound to GL_TEXTURE_2D. Name 0 marks an empty object, and moving
 * leaves it in the source so that one object deletes the texture. Creation and deletion need a
 * current GL context.
 */
#include "engine/backends/sdl/GlTexture.h"

#include <utility>

namespace engine::sdl {

GlTexture::~GlTexture() { Release(); }

// Only the id is cleared in the source: it tests false afterwards but keeps its old width and
// height.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        // Frees the texture held so far, whose name would be lost by the overwrite below.
        Release();
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void GlTexture::Release() {
    if (id_ != 0) glDeleteTextures(1, &id_);
    id_ = 0;
}

GlTexture GlTexture::FromRgba(int width, int height, const uint8_t* pixels, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // The default minifying filter expects mipmaps, and a texture with level 0 alone would be
        // incomplete under it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return GlTexture(id, width, height);
}

GlTexture GlTexture::FromAlpha(int width, int height, const uint8_t* alpha) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without padding. At the default alignment of 4, a row 5 pixels wide would be
    // read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    // Shaders sample every texture as RGBA; a coverage texture reads as white with alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return GlTexture(id, width, height);
}

}  // namespace engine::sdl
