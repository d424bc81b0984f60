#include "game/play/OutlinePostEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/Layer.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

using engine::Color;
using engine::RenderStep;
using engine::Vector4;
using Kind = engine::RenderStep::Kind;
using Quenhollow::OutlinePostEffect;

constexpr uint32_t kOutlineMask = 1u << static_cast<int>(Quenhollow::Layer::Outline);

// A camera with the outline, a box on the default layer and, when asked, one on the outline layer.
OutlinePostEffect* BuildOutlinedView(bool withOutlinedBox) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->isMain = true;
    auto* effect = camera->gameObject()->AddComponent<OutlinePostEffect>();
    effect->Post_Outline = std::make_shared<const engine::Shader>("Post_Outline");
    effect->DrawSimple = std::make_shared<const engine::Shader>("DrawSimple");
    engine::GameObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
    if (withOutlinedBox) {
        auto* box = engine::GameObject::Create("Glowing")->AddComponent<engine::MeshRenderer>();
        box->gameObject()->SetLayer(static_cast<int>(Quenhollow::Layer::Outline));
    }
    return effect;
}

void ExpectColourNear(const Color& actual, const Color& expected, const char* when) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << when;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << when;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << when;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << when;
}

class OutlinePostEffectTest : public qhtest::StageTestWorld {
protected:
    const std::vector<RenderStep>& Steps() { return backend->renderer().lastFrame(); }
    // The first mask render of the last frame.
    const RenderStep& MaskRender() {
        for (const RenderStep& s : Steps())
            if (s.kind == Kind::RenderCamera && s.shader == "DrawSimple") return s;
        ADD_FAILURE() << "no mask render in the last frame";
        return Steps().front();
    }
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
    ASSERT_EQ(s.size(), 12u);
    const engine::RenderTexture* image = s[0].target;  // the player camera drew into a borrowed target
    EXPECT_EQ(s[0].kind, Kind::RenderCamera);
    EXPECT_NE(image, nullptr);
    // 3: the mask cleared to transparent black, and the active target given back.
    EXPECT_EQ(s[1].kind, Kind::SetActiveTarget);
    EXPECT_EQ(s[1].target, mask);
    EXPECT_EQ(s[2].kind, Kind::Clear);
    EXPECT_TRUE(s[2].clearColor && s[2].clearDepth);
    EXPECT_EQ(s[2].value, Vector4(0, 0, 0, 0));
    EXPECT_EQ(s[3].kind, Kind::SetActiveTarget);
    EXPECT_EQ(s[3].target, nullptr);
    // 1, 2 and 4: the mask camera, a copy of the player camera on the outline layer alone.
    EXPECT_EQ(s[4].kind, Kind::RenderCamera);
    EXPECT_EQ(s[4].camera, effect->maskCamera());
    EXPECT_EQ(s[4].target, mask);
    EXPECT_EQ(s[4].shader, "DrawSimple");
    EXPECT_EQ(s[4].name, "");
    EXPECT_EQ(s[4].cullingMask, kOutlineMask);
    EXPECT_EQ(s[4].clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_GT(s[4].objectsDrawn, 0);  // the Corridor's objects glow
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
    EXPECT_EQ(s[6].target, mask);
    EXPECT_EQ(s[6].pass, 0);
    EXPECT_EQ(s[6].Vector("_BlurDirection"), Vector4(1, 0, 0, 0));
    EXPECT_EQ(s[5].shader, "Post_Outline");
    // 7: the pulse's colour as a global.
    EXPECT_EQ(s[7].kind, Kind::SetGlobal);
    EXPECT_EQ(s[7].name, "_OutlineColor");
    const Color c = effect->outlineColor;
    EXPECT_EQ(s[7].value, Vector4(c.r, c.g, c.b, c.a));
    // 8, 9: the image unchanged, then the composite over it, onto the screen.
    EXPECT_EQ(s[8].kind, Kind::Blit);
    EXPECT_EQ(s[8].source, image);
    EXPECT_EQ(s[8].target, nullptr);
    EXPECT_EQ(s[8].shader, "");
    EXPECT_EQ(s[9].kind, Kind::Blit);
    EXPECT_EQ(s[9].source, mask);
    EXPECT_EQ(s[9].target, nullptr);
    EXPECT_EQ(s[9].pass, 1);
    // 10: both targets discarded, mask first.
    EXPECT_EQ(s[10].kind, Kind::Discard);
    EXPECT_EQ(s[10].target, mask);
    EXPECT_EQ(s[11].kind, Kind::Discard);
    EXPECT_EQ(s[11].target, blur);
}

TEST_F(OutlinePostEffectTest, TheMaskFollowsAZoomAndATurnInTheSameFrame) {
    StartStageIn();
    Step();
    auto* player = Find("MainCamera")->GetComponent<engine::Camera>();
    const RenderStep before = MaskRender();
    Input("wheel 0.5\ndrag 2 0 1");  // both in one frame
    Step();
    const RenderStep& after = MaskRender();
    ASSERT_NE(player->fieldOfView, before.fieldOfView) << "the wheel should have zoomed";
    ASSERT_GT(std::abs(glm::dot(player->transform()->rotation(), before.rotation)), 0.0f);
    ASSERT_LT(std::abs(glm::dot(player->transform()->rotation(), before.rotation)), 0.99999f)
        << "the drag should have turned the view";
    EXPECT_FLOAT_EQ(after.fieldOfView, player->fieldOfView);
    EXPECT_NEAR(std::abs(glm::dot(after.rotation, player->transform()->rotation())), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(after.position, player->transform()->position()), 0.0f, 1e-5f);
}

class OutlineViewTest : public qhtest::TestWorld {};

TEST_F(OutlineViewTest, WithNothingOnTheLayerTheMaskStaysTransparentBlack) {
    BuildScene([] { BuildOutlinedView(false); });
    Step();
    const auto& s = backend->renderer().lastFrame();
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[2].kind, Kind::Clear);
    EXPECT_EQ(s[2].value, Vector4(0, 0, 0, 0));
    EXPECT_EQ(s[4].kind, Kind::RenderCamera);
    EXPECT_EQ(s[4].objectsDrawn, 0);  // the plain box is left out

    BuildScene([] { BuildOutlinedView(true); }, "WithBox");
    Step();
    EXPECT_EQ(backend->renderer().lastFrame()[4].objectsDrawn, 1);
}

TEST_F(OutlineViewTest, ThePulseIsGreenThenYellowHalfASecondLaterAndGreenAgainAfterOne) {
    OutlinePostEffect* effect = nullptr;
    BuildScene([&] { effect = BuildOutlinedView(true); });
    ExpectColourNear(effect->outlineColor, Color(0, 1, 0, 1), "at the start");
    Step(15);
    EXPECT_GT(effect->outlineColor.r, 0.1f);
    EXPECT_LT(effect->outlineColor.r, 0.9f);
    Step(15);
    ExpectColourNear(effect->outlineColor, Color(1, 1, 0, 1), "after 0.5 s");
    Step(30);
    ExpectColourNear(effect->outlineColor, Color(0, 1, 0, 1), "after 1 s");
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
    backend->SetScreenSize({1000, 500});  // as a resized window
    Step();
    EXPECT_EQ(effect->maskTexture()->width(), 500);
    EXPECT_EQ(effect->maskTexture()->height(), 250);
    EXPECT_EQ(effect->blurTexture()->width(), 500);
    const auto& s = backend->renderer().lastFrame();
    EXPECT_EQ(s[4].target, effect->maskTexture());  // the mask camera draws into the new one
}

TEST_F(OutlineViewTest, WhenTheEffectEndsItsCameraTargetsAndPulseGoWithIt) {
    OutlinePostEffect* effect = nullptr;
    BuildScene([&] { effect = BuildOutlinedView(true); });
    Step();
    engine::Ref<engine::Camera> mask = effect->maskCamera();
    engine::Object::Destroy(effect);
    Step();
    EXPECT_FALSE(mask);
    for (const RenderStep& s : backend->renderer().lastFrame()) EXPECT_NE(s.shader, "DrawSimple");
    EXPECT_EQ(engine::FindObjectOfType<OutlinePostEffect>(), nullptr);
}

}  // namespace
