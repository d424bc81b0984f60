#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace engine::sdl {

// One OpenGL texture, owned: deleted with the object, movable, not copyable. Rows are given
// bottom row first (OpenGL's convention), so v = 0 is the bottom of the picture everywhere.
class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Colour picture, 8-bit RGBA; mipmapped when asked (scene and interface pictures).
    static GlTexture FromRgba(int width, int height, const uint8_t* pixels, bool mipmaps);
    // Coverage only (text): one byte per pixel, sampled as white with that alpha.
    static GlTexture FromAlpha(int width, int height, const uint8_t* alpha);

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Width over height; 1 for a texture without pixels.
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    explicit operator bool() const { return id_ != 0; }

private:
    GlTexture(GLuint id, int width, int height) : id_(id), width_(width), height_(height) {}
    void Release();

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::sdl
