#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// An off-screen image a camera can draw into and a full-screen pass can read. The renderer keeps
// its GPU objects behind the opaque handle; headless runs leave it empty.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

    struct GpuHandle {
        virtual ~GpuHandle() = default;
    };
    std::unique_ptr<GpuHandle> gpu;

private:
    int width_;
    int height_;
};

}  // namespace engine
