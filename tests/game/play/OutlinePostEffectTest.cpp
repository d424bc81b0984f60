/*
 * Checks the outline glow from the list of render steps the test backend records for a frame, so
 * no pixels are compared here. One group of tests plays the real stage and checks the order,
 * targets and camera of the steps. The other builds small scenes with a camera, a plain box and
 * outlined boxes, then checks when the passes are skipped, how far their scissor rectangles reach,
 * the pulse, resizing and teardown. In both, a scene is built or started first, then stepped, and
 * then the last frame is read.
 */
#include "game/play/OutlinePostEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/Layer.h"
#include "tests/game/play/OutlineTestScene.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using engine::Color;
using engine::RenderStep;
using engine::Vector4;
using Kind = engine::RenderStep::Kind;
using Quenhollow::OutlinePostEffect;

// A culling mask has one bit per layer, so the layer's number becomes a shift. The boxes are given
// the same number through SetLayer, which keeps the two in agreement.
constexpr uint32_t kOutlineMask = 1u << static_cast<int>(Quenhollow::Layer::Outline);

// A camera with the outline, a box on the default layer and, when asked, one on the outline layer.
OutlinePostEffect* BuildOutlinedView(bool withOutlinedBox) {
    // The effect is returned so that a test can read its colour and targets after stepping; the
    // scene's objects hold it, and the caller must not delete it.
    OutlinePostEffect* effect = qhtest::MakeOutlinedCamera(engine::Vector3(0, 0, 0));
    engine::GameObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
    if (withOutlinedBox) {
        auto* box = engine::GameObject::Create("Glowing")->AddComponent<engine::MeshRenderer>();
        box->gameObject()->SetLayer(static_cast<int>(Quenhollow::Layer::Outline));
    }
    return effect;
}

// Compares each channel with a tolerance of 0.001, because the pulse is sampled after many small
// frame steps and need not land exactly on its end colours.
void ExpectColourNear(const Color& actual, const Color& expected, const char* when) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << when;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << when;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << when;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << when;
}

// The first mask render of a frame.
const RenderStep& MaskRenderOf(const std::vector<RenderStep>& steps) {
    // Static, because the function returns a reference: on failure the caller still gets a valid,
    // empty step to read, and the test goes on with a recorded failure. On success the reference
    // points into the given list and lives no longer than that.
    static const RenderStep none;
    for (const RenderStep& s : steps)
        if (s.kind == Kind::RenderCamera && s.shader == "DrawSimple") return s;
    ADD_FAILURE() << "no mask render in the frame";
    return none;
}

class OutlinePostEffectTest : public qhtest::StageTestWorld {
protected:
    const std::vector<RenderStep>& Steps() { return backend->renderer().lastFrame(); }
    const RenderStep& MaskRender() { return MaskRenderOf(Steps()); }
};

TEST_F(OutlinePostEffectTest, EachFrameRunsTheTenStepsInOrderOnThePlayerCamera) {
    StartStageIn();
    Step();
    engine::GameObject* eye = Find("MainCamera");
    ASSERT_NE(eye, nullptr);
    auto* effect = eye->GetComponent<OutlinePostEffect>();
    ASSERT_NE(effect, nullptr);
    const engine::RenderTexture* mask = effect->maskTexture();
    const engine::RenderTexture* blur = effect->blurTexture();
    const auto& s = Steps();
    // Eleven entries for ten steps: the player camera's own render comes on top, clearing the mask
    // takes three entries, the discard takes two, and the mask camera's three steps show up as one
    // render. This must be an ASSERT, since the checks below index up to s[10].
    ASSERT_EQ(s.size(), 11u);
    // The glow only adds to the image: the player camera draws straight onto the screen.
    EXPECT_EQ(s[0].kind, Kind::RenderCamera);
    EXPECT_EQ(s[0].target, nullptr);
    EXPECT_FALSE(s[0].scissor);
    // 3: the mask cleared to transparent black, and the active target given back.
    EXPECT_EQ(s[1].kind, Kind::SetActiveTarget);
    EXPECT_EQ(s[1].target, mask);
    EXPECT_EQ(s[2].kind, Kind::Clear);
    EXPECT_TRUE(s[2].clearColor && s[2].clearDepth);
    EXPECT_EQ(s[2].value, Vector4(0, 0, 0, 0));
    EXPECT_EQ(s[3].kind, Kind::SetActiveTarget);
    // A null target stands for the screen. Giving it back here matters because the mask was made
    // active just for the clear.
    EXPECT_EQ(s[3].target, nullptr);
    // 1, 2 and 4: the mask camera, a copy of the player camera on the outline layer alone.
    EXPECT_EQ(s[4].kind, Kind::RenderCamera);
    EXPECT_EQ(s[4].camera, effect->maskCamera());
    EXPECT_EQ(s[4].target, mask);
    EXPECT_EQ(s[4].shader, "DrawSimple");
    EXPECT_EQ(s[4].name, "");
    EXPECT_EQ(s[4].cullingMask, kOutlineMask);
    // The camera must not clear for itself: the mask has already been cleared to transparent black
    // by the entry before.
    EXPECT_EQ(s[4].clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_GT(s[4].objectsDrawn, 0);  // the Corridor's objects glow
    // The camera is disabled and yet has a render in the list, so the effect asks for that render
    // itself. With the count fixed at eleven, a second render of it in the same frame would fail
    // the test.
    EXPECT_FALSE(effect->maskCamera()->enabled());
    EXPECT_EQ(effect->maskCamera()->gameObject()->name(), "MaskCamera");
    // 5, 6: vertical blur into the blur target, horizontal back into the mask.
    EXPECT_EQ(s[5].kind, Kind::Blit);
    EXPECT_EQ(s[5].source, mask);
    EXPECT_EQ(s[5].target, blur);
    EXPECT_EQ(s[5].pass, 0);
    EXPECT_EQ(s[5].Vector("_BlurDirection"), Vector4(0, 1, 0, 0));
    EXPECT_EQ(s[6].kind, Kind::Blit);
    EXPECT_EQ(s[6].source, blur);
    // The two blur passes swap source and target, so the blurred result ends up in the mask again
    // and the composite can read it from there.
    EXPECT_EQ(s[6].target, mask);
    EXPECT_EQ(s[6].pass, 0);
    EXPECT_EQ(s[6].Vector("_BlurDirection"), Vector4(1, 0, 0, 0));
    EXPECT_EQ(s[5].shader, "Post_Outline");
    // 7: the pulse's colour as a global.
    EXPECT_EQ(s[7].kind, Kind::SetGlobal);
    EXPECT_EQ(s[7].name, "_OutlineColor");
    // Read after the frame, so this also holds the global to the colour the effect shows for the
    // same frame, not to that of the frame before.
    const Color c = effect->outlineColor;
    EXPECT_EQ(s[7].value, Vector4(c.r, c.g, c.b, c.a));
    // 8: the image is already on the screen, so its copy there costs nothing; 9: the composite
    // over it.
    EXPECT_EQ(s[8].kind, Kind::Blit);
    EXPECT_EQ(s[8].source, mask);
    EXPECT_EQ(s[8].target, nullptr);
    EXPECT_EQ(s[8].pass, 1);
    // 10: both targets discarded, mask first, with no scissor left behind.
    EXPECT_EQ(s[9].kind, Kind::Discard);
    EXPECT_EQ(s[9].target, mask);
    EXPECT_EQ(s[10].kind, Kind::Discard);
    EXPECT_EQ(s[10].target, blur);
    EXPECT_FALSE(s[10].scissor);
}

TEST_F(OutlinePostEffectTest, TheMaskFollowsAZoomAndATurnInTheSameFrame) {
    StartStageIn();
    Step();
    auto* player = Find("MainCamera")->GetComponent<engine::Camera>();
    // A copy, not a reference, so that these values stay those of the first frame when the next
    // one is recorded.
    const RenderStep before = MaskRender();
    Input("wheel 0.5\ndrag 2 0 1");  // both in one frame
    Step();
    const RenderStep& after = MaskRender();
    // The view must really have changed, or the comparisons further down would pass even with a
    // mask camera that never moves.
    ASSERT_NE(player->fieldOfView, before.fieldOfView) << "the wheel should have zoomed";
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its absolute value is taken because q and -q are the same rotation. A value of 1 means no
    // turn; 0.99999 is a turn of about half a degree, so the drag must turn the view by more than
    // that.
    ASSERT_GT(std::abs(glm::dot(player->transform()->rotation(), before.rotation)), 0.0f);
    ASSERT_LT(std::abs(glm::dot(player->transform()->rotation(), before.rotation)), 0.99999f)
        << "the drag should have turned the view";
    EXPECT_FLOAT_EQ(after.fieldOfView, player->fieldOfView);
    EXPECT_NEAR(std::abs(glm::dot(after.rotation, player->transform()->rotation())), 1.0f, 1e-6f);
    // The mask camera must have the pose the player camera has after this frame's input. If it
    // were copied before the input was applied, the glow would trail one frame behind the object.
    EXPECT_NEAR(glm::distance(after.position, player->transform()->position()), 0.0f, 1e-5f);
}

class OutlineViewTest : public qhtest::TestWorld {};

TEST_F(OutlineViewTest, WithNothingOnTheLayerNoPassRunsAndWithABoxTheMaskTakesOnlyIt) {
    BuildScene([] { BuildOutlinedView(false); });
    Step();
    // The plain box is in the scene, so this shows that the passes depend on the outline layer and
    // not on whether there is anything to draw.
    for (const RenderStep& s : backend->renderer().lastFrame()) {
        EXPECT_NE(s.shader, "DrawSimple");
        EXPECT_NE(s.shader, "Post_Outline");
        EXPECT_NE(s.kind, Kind::Clear);
    }

    BuildScene([] { BuildOutlinedView(true); }, "WithBox");
    Step();
    EXPECT_EQ(MaskRenderOf(backend->renderer().lastFrame()).objectsDrawn, 1);  // the plain box is left out
}
// A camera at z = -6 looking along +Z with the outline, a plain box, and glowing boxes at the
// given places.
OutlinePostEffect* BuildGlowingBoxes(std::vector<engine::Vector3> glowing) {
    OutlinePostEffect* effect = qhtest::MakeOutlinedCamera(engine::Vector3(0, 0, -6));
    // Stands to the right on its own layer, so it is drawn by the player camera but must not add
    // to the glow.
    engine::GameObject::Create("Plain")->AddComponent<engine::MeshRenderer>()->transform()->localPosition =
        engine::Vector3(1.5f, 0, 0);
    for (size_t i = 0; i < glowing.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Glowing" + std::to_string(i));
        go->transform()->localPosition = glowing[i];
        go->SetLayer(static_cast<int>(Quenhollow::Layer::Outline));
        go->AddComponent<engine::MeshRenderer>();
    }
    return effect;
}

// Where a unit box at `position` lands on a width x height target of the camera, in whole pixels.
engine::PixelRect ProjectedBox(const engine::Camera& camera, engine::Vector3 position, int width, int height) {
    // The aspect ratio comes from the target's size, so the same function can serve the mask or
    // the screen.
    const glm::mat4 vp = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera.ViewMatrix();
    // Start values far outside any target, so that the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on each axis: i = 5 is binary 101, which gives
        // +0.5 in x, -0.5 in y and +0.5 in z.
        const glm::vec4 c = vp * glm::vec4(position + engine::Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                                                                     (i & 4) ? 0.5f : -0.5f), 1.0f);
        // Dividing by w gives -1 to 1 across the target, which is then mapped to pixels: -0.5 on a
        // target 640 wide becomes 0.25 * 640 = 160. This holds for corners in front of the camera,
        // so the box passed in must lie wholly before it.
        const float x = (c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width);
        const float y = (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Rounds outwards so that partly covered pixels count: edges at 10.3 and 20.2 give left 10 and
    // width 21 - 10 = 11.
    const int left = static_cast<int>(std::floor(x0)), bottom = static_cast<int>(std::floor(y0));
    return engine::PixelRect{left, bottom, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - bottom};
}

std::string Describe(const std::optional<engine::PixelRect>& r) {
    if (!r) return "no scissor";
    return std::to_string(r->x) + "," + std::to_string(r->y) + " " + std::to_string(r->width) + "x" + std::to_string(r->height);
}

TEST_F(OutlineViewTest, WithNoOutlinedObjectInViewNoPassRunsEvenWithSomeBehindOrAside) {
    struct Case {
        const char* what;
        std::vector<engine::Vector3> glowing;
    };
    // The camera stands at z = -6 and looks along +Z, so a box at z = -9 is three units behind it.
    // The other two are in front of it or level with the scene but outside the picture, which a
    // test on the layer alone would miss.
    const Case cases[] = {
        {"no object on the layer", {}},
        {"one behind the camera", {{0, 0, -9}}},
        {"one far off to the side", {{-40, 0, 0}}},
        {"one above, out of sight", {{0, 30, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScene([&] { BuildGlowingBoxes(c.glowing); }, "Case" + std::to_string(n++));
        Step();
        const auto& steps = backend->renderer().lastFrame();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps[0].target, nullptr) << "the camera draws straight onto the screen";
        for (const RenderStep& s : steps) {
            EXPECT_NE(s.shader, "DrawSimple");
            EXPECT_NE(s.shader, "Post_Outline");
            EXPECT_NE(s.kind, Kind::Clear);
            // A blit without a shader is a plain copy; it would mean the image went through an
            // extra target although there is no glow to add.
            EXPECT_FALSE(s.kind == Kind::Blit && s.shader.empty()) << "no copy of the image";
        }
    }
}

TEST_F(OutlineViewTest, EachPassOfAGlowingBoxIsHeldToItsBoundsGrownByTheBlursReach) {
    const engine::Vector3 box(-1.5f, 0.4f, 0.0f);
    // The same box alone, and with others of the layer behind the camera and off to the side,
    // which must not grow the rectangles.
    const std::vector<engine::Vector3> views[] = {{box}, {box, {0, 0, -9}, {-40, 0, 2}, {0, 2, -6.2f}}};
    // Filled by the first view, the lone box, and compared with in the second, so the order of the
    // views matters.
    std::optional<engine::PixelRect> compositeAlone;
    int n = 0;
    // The last box of the second view is the hard one: centred at z = -6.2, it spans -6.7 to -5.7
    // and so crosses the camera's plane at -6. Projecting its corners plainly would divide by a w
    // that changes sign and give a wild rectangle.
    for (const auto& glowing : views) {
        SCOPED_TRACE(glowing.size() == 1 ? "alone" : "with others out of view");
        OutlinePostEffect* effect = nullptr;
        BuildScene([&] { effect = BuildGlowingBoxes(glowing); }, "View" + std::to_string(n++));
        Step();
        const engine::RenderTexture* mask = effect->maskTexture();
        const int mw = mask->width(), mh = mask->height();
        const int sw = engine::Screen::width(), sh = engine::Screen::height();
        const engine::Camera& camera = *effect->GetComponent<engine::Camera>();
        // Measured in pixels of the mask, which is smaller than the screen; the composite's
        // rectangle is scaled up from it below.
        const engine::PixelRect bounds = ProjectedBox(camera, box, mw, mh);
        constexpr int reach = OutlinePostEffect::kBlurReach;
        // The glow reaches `reach` beyond the box; each blur reads `reach` beyond what it writes.
        struct Expected {
            const char* pass;
            Kind kind;
            std::string shader;
            int blitPass;
            engine::PixelRect mustHold;
            int targetWidth, targetHeight;
        };
        // The sizes follow from reading backwards. The composite needs the glow up to one reach,
        // the horizontal blur writes that and reads two, and the vertical blur writes two and
        // reads three, so the mask must be cleared and drawn up to three. With a reach of 4, say,
        // that is 4, 8 and 12 pixels. A smaller rectangle would let old pixels bleed into the
        // glow.
        const Expected expected[] = {
            {"mask clear", Kind::Clear, "", 0, bounds.Grown(3 * reach), mw, mh},
            {"mask render", Kind::RenderCamera, "DrawSimple", 0, bounds.Grown(3 * reach), mw, mh},
            {"vertical blur", Kind::Blit, "Post_Outline", 0, bounds.Grown(2 * reach), mw, mh},
            {"horizontal blur", Kind::Blit, "Post_Outline", 0, bounds.Grown(reach), mw, mh},
            {"composite", Kind::Blit, "Post_Outline", 1, bounds.Grown(reach).Scaled(OutlinePostEffect::kMaskDownscale), sw, sh},
        };
        // Pointers into the recorded frame, valid as there is no further Step before they are
        // read.
        std::vector<const RenderStep*> passes;
        for (const RenderStep& s : backend->renderer().lastFrame()) {
            if (s.kind == Kind::Clear || (s.kind == Kind::RenderCamera && s.shader == "DrawSimple") ||
                (s.kind == Kind::Blit && s.shader == "Post_Outline"))
                passes.push_back(&s);
        }
        ASSERT_EQ(passes.size(), std::size(expected));
        for (size_t i = 0; i < passes.size(); ++i) {
            const Expected& e = expected[i];
            const RenderStep& s = *passes[i];
            SCOPED_TRACE(e.pass);
            EXPECT_EQ(s.kind, e.kind);
            EXPECT_EQ(s.shader, e.shader);
            if (e.kind == Kind::Blit) {
                EXPECT_EQ(s.pass, e.blitPass);
            }
            ASSERT_TRUE(s.scissor) << "a pass over the whole target";
            // The scissor may be larger than needed, since an effect may bound the box more
            // loosely, but it must neither cut the glow nor cover the whole target.
            EXPECT_TRUE(s.scissor->Contains(e.mustHold)) << Describe(s.scissor) << " should hold " << Describe(e.mustHold);
            EXPECT_FALSE(s.scissor->Covers(e.targetWidth, e.targetHeight)) << Describe(s.scissor);
        }
        if (!compositeAlone) {
            compositeAlone = passes.back()->scissor;
        } else {
            EXPECT_EQ(Describe(passes.back()->scissor), Describe(compositeAlone)) << "the boxes out of view grew it";
        }
    }
}

TEST_F(OutlineViewTest, ThePulseIsGreenThenYellowHalfASecondLaterAndGreenAgainAfterOne) {
    OutlinePostEffect* effect = nullptr;
    BuildScene([&] { effect = BuildOutlinedView(true); });
    ExpectColourNear(effect->outlineColor, Color(0, 1, 0, 1), "at the start");
    // Thirty steps make half a second, so fifteen are a quarter. The wide range asks just for a
    // blend on the way and leaves the shape of the curve open.
    Step(15);
    EXPECT_GT(effect->outlineColor.r, 0.1f);
    EXPECT_LT(effect->outlineColor.r, 0.9f);
    Step(15);
    ExpectColourNear(effect->outlineColor, Color(1, 1, 0, 1), "after 0.5 s");
    Step(30);
    ExpectColourNear(effect->outlineColor, Color(0, 1, 0, 1), "after 1 s");
    // A second yellow shows that the pulse repeats and does not stop after one round.
    Step(30);
    ExpectColourNear(effect->outlineColor, Color(1, 1, 0, 1), "after 1.5 s");
}

TEST_F(OutlineViewTest, TheTargetsFollowTheScreenAtHalfItsSize) {
    OutlinePostEffect* effect = nullptr;
    BuildScene([&] { effect = BuildOutlinedView(true); });
    Step();
    EXPECT_EQ(effect->maskTexture()->width(), engine::Screen::width() / 2);
    EXPECT_EQ(effect->maskTexture()->height(), engine::Screen::height() / 2);
    EXPECT_EQ(effect->maskTexture()->depth(), 0);
    // Half of 1000 x 500 is the 500 x 250 expected below. The textures are asked for again after
    // the step, because pointers kept from before the resize might be stale.
    backend->SetScreenSize({1000, 500});  // as a resized window
    Step();
    EXPECT_EQ(effect->maskTexture()->width(), 500);
    EXPECT_EQ(effect->maskTexture()->height(), 250);
    EXPECT_EQ(effect->blurTexture()->width(), 500);
    EXPECT_EQ(MaskRenderOf(backend->renderer().lastFrame()).target, effect->maskTexture());  // into the new one
}

TEST_F(OutlineViewTest, WhenTheEffectEndsItsCameraTargetsAndPulseGoWithIt) {
    OutlinePostEffect* effect = nullptr;
    BuildScene([&] { effect = BuildOutlinedView(true); });
    Step();
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. It
    // must be taken while the effect still exists, as effect may not be used after Destroy.
    engine::Ref<engine::Camera> mask = effect->maskCamera();
    engine::Object::Destroy(effect);
    Step();
    EXPECT_FALSE(mask);
    for (const RenderStep& s : backend->renderer().lastFrame()) EXPECT_NE(s.shader, "DrawSimple");
    EXPECT_EQ(engine::FindObjectOfType<OutlinePostEffect>(), nullptr);
}

}  // namespace
