/*
 * Draws canvases as screen-space quads, without vertex data. Draw sets the GL state, then
 * DrawHierarchy walks each canvas depth first, placing an element before its children, and
 * DrawObject paints what the element carries. All painting ends in Fill or FillColor, which issue
 * one four-vertex strip each. The members current_ and blending_ mirror the GL program and blend
 * switch to skip redundant calls, so they hold only while Draw runs and nothing else changes that
 * state.
 */
#include "engine/backends/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::sdl {

namespace {

Color Multiply(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

// The picture's rectangle inside rect, keeping its proportions, centred.
Vector4 FitInside(const Vector4& rect, int pictureWidth, int pictureHeight) {
    // Returning early keeps the divisions below away from zero.
    if (pictureWidth <= 0 || pictureHeight <= 0 || rect.z <= 0 || rect.w <= 0) return rect;
    const float picture = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    // A 200 x 100 rectangle with a square picture has ratio 2 > 1, so the height is kept, the
    // width becomes 100 and x moves in by 50.
    if (rect.z / rect.w > picture) {
        const float w = rect.w * picture;
        return Vector4(rect.x + (rect.z - w) * 0.5f, rect.y, w, rect.w);
    }
    const float h = rect.z / picture;
    return Vector4(rect.x, rect.y + (rect.w - h) * 0.5f, rect.z, h);
}

constexpr Color kBoxEdge{0.80f, 0.84f, 0.88f, 1.0f};
constexpr Color kBoxInside{0.05f, 0.06f, 0.08f, 1.0f};
constexpr Color kBoxCheck{0.45f, 0.80f, 0.95f, 1.0f};
constexpr Color kFieldBox{0.02f, 0.03f, 0.04f, 1.0f};
constexpr Color kFieldText{0.92f, 0.94f, 0.96f, 1.0f};

}  // namespace

UiRenderer::UiRenderer(ShaderLibrary& shaders, TextureCache& textures, TextCache& text)
    : pictureProgram_(shaders.Require(kShader, kPicturePass)),
      colourProgram_(shaders.Require(kShader, kColourPass)),
      textures_(textures),
      text_(text) {
    // No buffers are attached to it, but a core profile context refuses to draw unless a vertex
    // array is bound.
    glGenVertexArrays(1, &vao_);
}

UiRenderer::~UiRenderer() { glDeleteVertexArrays(1, &vao_); }

void UiRenderer::Draw(const std::vector<Canvas*>& canvases, int width, int height) {
    if (canvases.empty()) return;
    scale_ = Canvas::ScaleToScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    blending_ = true;
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values belong to a program, so the screen size is set in each one while it is in
    // use.
    for (ShaderProgram* program : {&pictureProgram_, &colourProgram_}) {
        program->Use();
        const GLint screenSize = program->builtins().screenSize;
        if (screenSize >= 0) glUniform2f(screenSize, static_cast<float>(width), static_cast<float>(height));
    }
    // Must name the program the loop above used last, or UseProgram would skip a switch that is
    // needed.
    current_ = &colourProgram_;
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    for (const Canvas* canvas : canvases) DrawHierarchy(canvas->transform(), canvas, nullptr);
    // Depth writes must come back on because the mask also governs clearing the depth buffer.
    // Depth testing and culling stay disabled on return.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void UiRenderer::DrawHierarchy(const Transform* t, const Canvas* canvas, const UiPlacement* parent) {
    const GameObject* go = t->gameObject();
    // Returning here skips the whole subtree, not just this object.
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    // A canvas inside another one is drawn in its own turn.
    if (const auto* own = go->GetComponent<Canvas>(); own != nullptr && own != canvas && own->enabled()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (rt == nullptr) {
        // There is no placement to hand down, so a RectTransform child gets null and works out its
        // own with Placement().
        for (const Transform* child : t->children()) DrawHierarchy(child, canvas, nullptr);
        return;
    }
    // Each element's placement is made once from its parent's as the walk goes down.
    const UiPlacement placement = parent != nullptr ? rt->PlacementIn(*parent) : rt->Placement();
    DrawObject(go, placement);
    // The pointer refers to this call's local, which outlives the recursion; children are drawn
    // after their parent and so cover it.
    for (const Transform* child : t->children()) DrawHierarchy(child, canvas, &placement);
}

void UiRenderer::DrawObject(const GameObject* go, const UiPlacement& placement) {
    const Vector4 rect = placement.Rect() * scale_;
    const auto* button = go->GetComponent<Button>();
    if (const auto* image = go->GetComponent<Image>(); image != nullptr && image->enabled()) {
        Color color = image->color;
        if (button != nullptr && button->enabled()) color = Multiply(color, button->CurrentTint());
        if (image->sprite) {
            // A file that failed comes back as the 1 x 1 white texture, which preserveAspect turns
            // into a centred square.
            const GlTexture& picture = textures_.Get(image->sprite->file);
            const Vector4 r = image->preserveAspect ? FitInside(rect, picture.width(), picture.height()) : rect;
            Fill(r, color, picture.id());
        } else {
            FillColor(rect, color);
        }
    }
    // The toggle is found through the Button fetched above; the cast of a null pointer is null, so
    // no Button means no box.
    if (const auto* toggle = dynamic_cast<const Toggle*>(button); toggle != nullptr && toggle->enabled()) {
        DrawToggleBox(toggle->isOn, rect);
    }
    if (const auto* field = go->GetComponent<InputField>(); field != nullptr && field->enabled()) {
        if (go->GetComponent<Image>() == nullptr) FillColor(rect, kFieldBox);
        // The entry sits left in its box, a little in from the edge, at about half the box's height.
        constexpr float kPadding = 12.0f;
        const Vector4& box = placement.layout;
        // Works in canvas units, before scaling: a 300 x 40 box leaves 276 units for the text and
        // a font size of 20.
        const Vector4 inner(box.x + kPadding, box.y, std::max(box.z - 2 * kPadding, 0.0f), box.w);
        const float units = std::max(box.w * 0.5f, 1.0f);
        // The cache key is the component's own id rather than the object's, which keeps this entry
        // apart from that of a Text on the same object.
        DrawLabel(field->GetInstanceID(), field->text, units, false, false, static_cast<int>(TextAnchor::MiddleLeft),
                  kFieldText, inner, placement);
    }
    if (const auto* label = go->GetComponent<Text>(); label != nullptr && label->enabled()) {
        DrawLabel(label->GetInstanceID(), label->text, static_cast<float>(label->fontSize), label->bold, label->wrap,
                  static_cast<int>(label->alignment), label->color, placement.layout, placement);
    }
}

void UiRenderer::DrawToggleBox(bool on, const Vector4& rect) {
    // A square box at the toggle's left end, where the caption leaves room for it.
    const float side = std::round(std::min(rect.w, rect.z) * 0.6f);
    // For a 200 x 40 toggle, side is 24, x and y move in by 8 and edge is 2, so the inside is 20
    // wide and the check, inset by 5, is 14.
    const float x = std::round(rect.x + (std::min(rect.w, rect.z) - side) * 0.5f);
    const float y = std::round(rect.y + (rect.w - side) * 0.5f);
    const float edge = std::max(2.0f, std::round(side * 0.08f));
    FillColor(Vector4(x, y, side, side), kBoxEdge);
    FillColor(Vector4(x + edge, y + edge, side - 2 * edge, side - 2 * edge), kBoxInside);
    if (on) {
        const float inset = edge * 2.5f;
        FillColor(Vector4(x + inset, y + inset, side - 2 * inset, side - 2 * inset), kBoxCheck);
    }
}

void UiRenderer::DrawLabel(int64_t owner, std::string_view text, float fontUnits, bool bold, bool wrap, int alignment,
                           const Color& color, const Vector4& layoutRect, const UiPlacement& placement) {
    // Leaving before the cache is asked means such a label does not count as drawn, and its cached
    // image can expire.
    if (text.empty() || color.a <= 0.0f) return;
    // Laid out at the unscaled size, so a scale tween reuses the same image; its quad is scaled
    // with the rectangle (a folded label draws nothing).
    const Vector4 rect = layoutRect * scale_;
    TextRequest request;
    request.text = text;
    // Size and width are kept at 1 or more: the cache renders nothing for size 0, and the layout
    // stops wrapping when maxWidth is 0.
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontUnits * scale_)));
    request.bold = bold;
    request.maxWidth = std::max(1, static_cast<int>(std::floor(rect.z)));
    request.wrap = wrap;
    request.alignment = static_cast<TextAnchor>(alignment);
    const TextImage& image = text_.Get(owner, request);
    if (image.texture == nullptr) return;

    // Place the block by the anchor: column 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom.
    const int column = alignment % 3, row = alignment / 3;
    // An alignment of 5 gives column 2 and row 1, the middle right.
    const auto w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.z - w) * 0.5f : rect.x + rect.z - w;
    // y points up, so the top row needs the offset: a block 30 high in a box of 100 starts 70 up
    // for top, 35 for middle and 0 for bottom.
    const float y = row == 0 ? rect.y + rect.w - h : row == 1 ? rect.y + (rect.w - h) * 0.5f : rect.y;
    // ToCanvas takes canvas units, hence the division by scale_ before it and the multiplication
    // after.
    const Vector2 at = placement.ToCanvas(Vector2(x, y) / scale_) * scale_;
    // Whole pixels keep the glyphs sharp.
    Fill(Vector4(std::round(at.x), std::round(at.y), w * placement.scale.x, h * placement.scale.y), color,
         image.texture->id());
}

void UiRenderer::Fill(const Vector4& rect, const Color& color, GLuint texture, const Vector4& uv) {
    if (rect.z <= 0 || rect.w <= 0 || color.a <= 0.0f) return;
    // The program has to be current before the uniforms are set, since glUniform writes to
    // whichever program is in use.
    UseProgram(pictureProgram_);
    // Blending is needed even for an opaque colour, because the texture can have transparent
    // texels of its own, as glyph images do.
    SetBlending(true);
    const ShaderProgram::Builtins& u = pictureProgram_.builtins();
    glUniform4f(u.rect, rect.x, rect.y, rect.z, rect.w);
    glUniform4f(u.uvRect, uv.x, uv.y, uv.z, uv.w);
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    // Binds to texture unit 0, which Draw made active.
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::FillColor(const Vector4& rect, const Color& color) {
    if (rect.z <= 0 || rect.w <= 0 || color.a <= 0.0f) return;
    UseProgram(colourProgram_);
    // An opaque colour replaces what is below it: blending would only read the screen to weigh it by 0.
    SetBlending(color.a < 1.0f);
    const ShaderProgram::Builtins& u = colourProgram_.builtins();
    glUniform4f(u.rect, rect.x, rect.y, rect.z, rect.w);
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::UseProgram(ShaderProgram& program) {
    if (current_ == &program) return;
    program.Use();
    current_ = &program;
}

void UiRenderer::SetBlending(bool on) {
    // Comparing with the recorded state saves a GL call when neighbouring quads need the same
    // setting.
    if (blending_ == on) return;
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    blending_ = on;
}

}  // namespace engine::sdl
