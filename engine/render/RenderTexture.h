#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// An off-screen image a camera can draw into and a full-screen pass can read. The renderer keeps
// its GPU objects behind the opaque handle; headless runs leave it empty. A depth of 0 makes a
// target without a depth buffer: what is drawn into it is never hidden by what was drawn before.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24) : width_(width), height_(height), depth_(depth) {}
    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // The target that clears (GL::Clear) draw into; null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    // Tells the renderer the contents need not be kept.
    void DiscardContents();
    // Frees the GPU side; it is made again on the next use.
    void Release() { gpu.reset(); }

    struct GpuHandle {
        virtual ~GpuHandle() = default;
    };
    std::unique_ptr<GpuHandle> gpu;

private:
    int width_;
    int height_;
    int depth_;
};

}  // namespace engine
