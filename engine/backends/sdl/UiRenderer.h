#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/backends/sdl/ShaderLibrary.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
struct UiPlacement;
}  // namespace engine

namespace engine::sdl {

// Draws the interface over the scene: canvases in the order given (ascending sortingOrder), and
// in each canvas its elements in hierarchy order, so later elements (dialogs opened later) lie on
// top. Rectangles come from each element's UiPlacement (canvas units, y up; scales reach the whole
// subtree) times Canvas::ScaleToScreen(). Per object, in this order: its Image (picture or flat colour, times the
// tint of a Button or Toggle on it), a Toggle's check box, an InputField's text, its Text.
class UiRenderer {
public:
    static constexpr const char* kShader = "UI";
    static constexpr int kPicturePass = 0;  // a texture times the colour
    static constexpr int kColourPass = 1;   // the colour alone

    UiRenderer(ShaderLibrary& shaders, TextureCache& textures, TextCache& text);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer (the screen, width x height pixels).
    void Draw(const std::vector<Canvas*>& canvases, int width, int height);

private:
    // parent: the placement of t's parent, or null to find it by walking up.
    void DrawHierarchy(const Transform* t, const Canvas* canvas, const UiPlacement* parent);
    void DrawObject(const GameObject* go, const UiPlacement& placement);
    void DrawToggleBox(bool on, const Vector4& rect);
    // layoutRect: the label's box in canvas units before scale; placement scales the drawn quad.
    void DrawLabel(int64_t owner, std::string_view text, float fontUnits, bool bold, bool wrap, int alignment,
                   const Color& color, const Vector4& layoutRect, const UiPlacement& placement);
    // A rectangle in pixels (x, y lower left, width, height), sampled over uv (x, y, w, h).
    void Fill(const Vector4& rect, const Color& color, GLuint texture, const Vector4& uv = Vector4(0, 0, 1, 1));
    // A rectangle of flat colour; an opaque one is written without blending.
    void FillColor(const Vector4& rect, const Color& color);
    void UseProgram(ShaderProgram& program);
    void SetBlending(bool on);

    ShaderProgram& pictureProgram_;
    ShaderProgram& colourProgram_;
    ShaderProgram* current_ = nullptr;  // the program in use while Draw runs
    bool blending_ = true;
    TextureCache& textures_;
    TextCache& text_;
    GLuint vao_ = 0;
    float scale_ = 1.0f;  // pixels per canvas unit this frame
};

}  // namespace engine::sdl
