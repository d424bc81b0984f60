// The headless renderer runs cameras, post effects and volumes as the window does and records
// what they ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/LogSink.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Vignette.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::RenderStep;
using engine::Vector3;
using engine::Vector4;
using Kind = engine::RenderStep::Kind;

// An effect that asks for one of everything, in a known order.
class Everything final : public engine::PostEffect {
public:
    // Has to be set before the first frame is drawn, because OnRenderImage uses it without a null
    // check.
    Camera* helper = nullptr;
    engine::RenderTexture mask{64, 32, 0};
    engine::Material material{"Post_Test"};
    std::optional<engine::PixelRect> scissor;  // set over all of its steps when given
    void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dst) override {
        if (scissor) engine::Graphics::SetScissor(*scissor);
        // Kept so that the target can be put back after the clear. For the last effect of a chain
        // this is null, the screen, which the first test sees as the target of its fourth step.
        engine::RenderTexture* previous = engine::RenderTexture::active();
        // GL::Clear takes no target and works on the active one, so the mask has to be made active
        // first or the clear would land on whatever was active before.
        engine::RenderTexture::SetActive(&mask);
        engine::GL::Clear(true, true, Color::Clear());
        engine::RenderTexture::SetActive(previous);
        helper->targetTexture = &mask;
        // Draws the helper at once, although it is disabled and the frame would not draw it by
        // itself. Its step therefore falls between the target changes and the first blit.
        helper->RenderWithShader(engine::Shader("Flat"), "");
        // Set before the blit that uses the material, since the blit's step carries the vector as
        // it stood when the blit was asked for.
        material.SetVector("_Direction", Vector4(0, 1, 0, 0));
        engine::Graphics::Blit(&mask, dst, &material, 1);
        engine::Shader::SetGlobalColor("_Tint", Color(1, 0, 0, 1));
        engine::Graphics::Blit(src, dst);
        // Comes last, because the first blit still reads the mask.
        mask.DiscardContents();
    }
};

class Throws final : public engine::PostEffect {
public:
    // The camera's own draw is already done when this throws, so a frame with this effect still
    // records that draw.
    void OnRenderImage(engine::RenderTexture*, engine::RenderTexture*) override { throw std::runtime_error("broken effect"); }
};

class RecordingRendererTest : public qhtest::TestWorld {
protected:
    // Holds the steps of the latest frame only, so after Step(3) a test sees the third frame and
    // not the sum of three. The tests ask for it again or index it only after the Step() they mean
    // to check.
    const std::vector<RenderStep>& Steps() { return backend->renderer().lastFrame(); }
};

// The main camera's draw gives one step and Everything::OnRenderImage gives eight: two target
// changes, a clear, the helper's render, two blits, a global and a discard. That makes the nine
// steps checked by index below, each against the line of the effect that asked for it.
TEST_F(RecordingRendererTest, APostEffectsRequestsAreRecordedInOrderAfterItsCamerasOwnDraw) {
    constexpr int kHelperLayer = 3;  // one the engine leaves free
    Everything* effect = nullptr;
    Camera* helper = nullptr;
    BuildScene([&] {
        auto* main = GameObject::Create("Main")->AddComponent<Camera>();
        effect = main->gameObject()->AddComponent<Everything>();
        helper = GameObject::Create("Helper")->AddComponent<Camera>();
        helper->SetEnabled(false);  // draws only on request
        // Bit 3 alone, the value 8, so the helper sees nothing on the Default layer. The main
        // camera keeps its default mask and sees both layers.
        helper->cullingMask = 1u << kHelperLayer;
        effect->helper = helper;
        // One box on the Default layer and two on the helper's give the two cameras different
        // counts, 3 and 2, so a mask that is ignored shows up in objectsDrawn.
        for (int layer : {engine::Layers::Default, kHelperLayer, kHelperLayer}) {
            GameObject* box = GameObject::Create("Box");
            box->AddComponent<engine::MeshRenderer>();
            box->SetLayer(layer);
        }
    });
    Step();
    const auto& s = Steps();
    // Stops the test here on a wrong count, since the checks below index up to s[8].
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0].kind, Kind::RenderCamera);  // the main camera, into a borrowed texture
    EXPECT_NE(s[0].target, nullptr);
    EXPECT_EQ(s[0].objectsDrawn, 3);
    EXPECT_EQ(s[1].kind, Kind::SetActiveTarget);
    EXPECT_EQ(s[1].target, &effect->mask);
    EXPECT_EQ(s[2].kind, Kind::Clear);
    EXPECT_EQ(s[2].target, &effect->mask);
    EXPECT_TRUE(s[2].clearColor && s[2].clearDepth);
    EXPECT_EQ(s[2].value, Vector4(0, 0, 0, 0));
    EXPECT_EQ(s[3].kind, Kind::SetActiveTarget);
    // The target that was active before the effect changed it, put back by the effect itself.
    EXPECT_EQ(s[3].target, nullptr);
    EXPECT_EQ(s[4].kind, Kind::RenderCamera);
    EXPECT_EQ(s[4].camera, helper);
    EXPECT_EQ(s[4].shader, "Flat");
    EXPECT_EQ(s[4].target, &effect->mask);
    EXPECT_EQ(s[4].objectsDrawn, 2);
    EXPECT_EQ(s[5].kind, Kind::Blit);
    EXPECT_EQ(s[5].shader, "Post_Test");
    EXPECT_EQ(s[5].pass, 1);
    EXPECT_EQ(s[5].Vector("_Direction"), Vector4(0, 1, 0, 0));
    EXPECT_EQ(s[5].target, nullptr);  // the last effect writes to the screen
    EXPECT_EQ(s[6].kind, Kind::SetGlobal);
    EXPECT_EQ(s[6].name, "_Tint");
    EXPECT_EQ(s[7].kind, Kind::Blit);
    // What the effect receives as src is the very texture the camera drew into, not a copy of it.
    EXPECT_EQ(s[7].source, s[0].target);
    EXPECT_EQ(s[7].shader, "");
    EXPECT_EQ(s[8].kind, Kind::Discard);
    // A global outlives the step that set it and can still be read after the frame, with the
    // color's four parts in order as a vector.
    EXPECT_EQ(backend->renderer().Global("_Tint"), Vector4(1, 0, 0, 1));
}

// Over three frames the broken effect leaves a single exception in the log. In the third frame
// both cameras are still drawn: the broken one because its draw comes before its effect, the other
// because the exception does not end the frame's rendering.
TEST_F(RecordingRendererTest, AFailingEffectIsLoggedOnceAndTheOtherCamerasStillDraw) {
    BuildScene([] {
        GameObject::Create("Broken")->AddComponent<Camera>()->gameObject()->AddComponent<Throws>();
        GameObject::Create("Fine")->AddComponent<Camera>()->depth = 1;
    });
    Step(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    int draws = 0;
    // Counts one frame's draws, so the expected number is 2 and not 6.
    for (const RenderStep& step : Steps()) draws += step.kind == Kind::RenderCamera ? 1 : 0;
    EXPECT_EQ(draws, 2);
}

// The set of cameras to draw follows the scene as it changes: none at first, two, one, none, and
// one again. A camera must leave the set both when the component itself is destroyed and when the
// object that holds it is.
TEST_F(RecordingRendererTest, CamerasAddedLaterDrawAndDestroyedOnesDrawNoMore) {
    BuildScene([] { GameObject::Create("Plain"); });
    Step();
    EXPECT_TRUE(Steps().empty());

    // A camera on its own object, then a camera removed on its own and one removed with its object.
    auto* alone = GameObject::Create("Alone")->AddComponent<Camera>();
    GameObject* holder = GameObject::Create("Holder");
    auto* held = holder->AddComponent<Camera>();
    held->depth = 1;
    struct Case {
        engine::Object* destroyed;
        const Camera* stillDrawn;  // null: none
    };
    Step();
    ASSERT_EQ(Steps().size(), 2u);
    // The order matters, as both cases work on the same scene. Destroying the first camera leaves
    // the held one to be drawn, and destroying the holder then leaves none.
    for (const Case c : {Case{alone, held}, Case{holder, nullptr}}) {
        engine::Object::Destroy(c.destroyed);
        Step(2);
        if (c.stillDrawn == nullptr) {
            EXPECT_TRUE(Steps().empty());
        } else {
            ASSERT_EQ(Steps().size(), 1u);
            EXPECT_EQ(Steps()[0].camera, c.stillDrawn);
        }
    }
    // Made after the set of cameras has become empty, to show that an emptied set still takes new
    // ones.
    GameObject::Create("Late")->AddComponent<Camera>();
    Step();
    EXPECT_EQ(Steps().size(), 1u);
}

// One scene serves all three cases, and only the setting's fields change between frames, so the
// pass has to be decided anew in each frame. The drawn case comes first, which means the later two
// also show the pass going away again.
TEST_F(RecordingRendererTest, AVolumesVignetteIsAFullScreenPassOnlyWhileActiveAndAboveZero) {
    engine::Vignette* vignette = nullptr;
    BuildScene([&] {
        GameObject::Create("Camera")->AddComponent<Camera>();
        auto* volume = GameObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
        volume->profile = std::make_shared<engine::PostProcessProfile>();
        auto setting = std::make_shared<engine::Vignette>();
        // The profile shares ownership of the setting, so this plain pointer stays good after the
        // builder returns.
        vignette = setting.get();
        volume->profile->settings.push_back(setting);
    });
    struct Case {
        bool active;
        float intensity;
        bool drawn;
    };
    for (const Case c : {Case{true, 0.6f, true}, Case{false, 0.6f, false}, Case{true, 0.0f, false}}) {
        vignette->active = c.active;
        vignette->intensity = c.intensity;
        Step();
        const auto& s = Steps();
        // The vignette has to be the last step and go to the screen, which is the null target. The
        // empty check comes first because back() on an empty vector is undefined.
        const bool drawn = !s.empty() && s.back().kind == Kind::Blit && s.back().shader == "Vignette" &&
                           s.back().target == nullptr;
        EXPECT_EQ(drawn, c.drawn) << c.active << " " << c.intensity;
    }
}

}  // namespace

namespace {

// Copies its image through (it reads it) or draws a pass over it (it only adds), and notes what
// it was given.
class Noting final : public engine::PostEffect {
public:
    // Told to the chain through OnlyAddsToImage. The builder sets it before the first frame, since
    // the chain picks the effect's targets by it.
    bool addsOnly = false;
    engine::Material material{"Post_Test"};
    // Null here means the screen, as it does for the target of a recorded step.
    engine::RenderTexture* gotSrc = nullptr;
    engine::RenderTexture* gotDst = nullptr;
    bool OnlyAddsToImage() const override { return addsOnly; }
    void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dst) override {
        gotSrc = src;
        gotDst = dst;
        if (addsOnly) {
            engine::Graphics::SetScissor(engine::PixelRect{4, 4, 8, 8});  // the chain ends it after the effect
            // Needs no source, as it draws over what dst already holds. The material gives the
            // step a shader name, which the test uses to tell these passes from plain copies.
            engine::Graphics::Blit(nullptr, dst, &material, 0);
        } else {
            engine::Graphics::Blit(src, dst);
        }
    }
};

// An effect that only adds gets the same target as src and dst, and one that reads gets two
// different ones. With {false, true} the reader copies from the camera's texture to the screen,
// and the adding effect then gets null for both because the image is already there.
TEST_F(RecordingRendererTest, EffectsThatOnlyAddDrawWhereTheImageIsAndReadingOnesGetTheirOwnTargets) {
    struct Case {
        const char* what;
        std::vector<bool> addsOnly;  // the effects on the camera, in order
    };
    const Case cases[] = {
        {"one that adds", {true}},
        {"two that add", {true, true}},
        {"one that reads, then one that adds", {false, true}},
        {"one that adds, then one that reads", {true, false}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Noting*> effects;
        BuildScene(
            [&] {
                auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
                for (bool adds : c.addsOnly) {
                    effects.push_back(camera->gameObject()->AddComponent<Noting>());
                    effects.back()->addsOnly = adds;
                }
            },
            "Case" + std::to_string(n++));
        Step();
        const auto& s = Steps();
        ASSERT_FALSE(s.empty());
        const engine::RenderTexture* image = s[0].target;
        // False for {true} and {true, true}, where the camera can draw to the screen itself. One
        // reader anywhere in the chain makes it true, even after an adding effect as in {true,
        // false}.
        const bool anyReads = std::find(c.addsOnly.begin(), c.addsOnly.end(), false) != c.addsOnly.end();
        EXPECT_EQ(image == nullptr, !anyReads) << "the camera draws straight onto the screen only when no effect reads";
        for (size_t i = 0; i < effects.size(); ++i) {
            if (effects[i]->addsOnly) {
                EXPECT_EQ(effects[i]->gotSrc, effects[i]->gotDst) << "effect " << i;
            } else {
                EXPECT_NE(effects[i]->gotSrc, effects[i]->gotDst) << "effect " << i;
            }
        }
        EXPECT_EQ(effects.back()->gotDst, nullptr) << "the last effect ends on the screen";
        for (const RenderStep& step : s) {
            if (step.kind != Kind::Blit) continue;
            // An empty shader name marks the copy made by a reading effect, which blits without a
            // material.
            if (step.shader.empty()) {
                EXPECT_NE(step.source, step.target) << "a copy onto itself";
                // The case that matters is {true, false}, where the copy follows an effect that
                // set a scissor and did not end it.
                EXPECT_FALSE(step.scissor) << "a scissor left behind";
            } else {
                EXPECT_TRUE(step.scissor) << "the effect's own scissor";
            }
        }
    }
}

// Everything sets the scissor before its first request, so all eight of its steps fall under it.
// With a width of 0 the four drawing steps are missing from the record altogether, while the other
// four are still there and still carry the empty rectangle.
TEST_F(RecordingRendererTest, UnderAnEmptyScissorClearsRendersAndBlitsAreFreeAndEachStepRecordsTheScissor) {
    struct Case {
        const char* what;
        // No value means that the effect sets no scissor, which is different from an empty
        // rectangle: then everything is drawn and no step carries one.
        std::optional<engine::PixelRect> scissor;
        bool passesRun;
    };
    const Case cases[] = {
        {"a rectangle", engine::PixelRect{2, 3, 10, 5}, true},
        {"an empty rectangle", engine::PixelRect{2, 3, 0, 5}, false},
        {"no scissor", std::nullopt, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScene(
            [&] {
                auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
                auto* effect = camera->gameObject()->AddComponent<Everything>();
                effect->helper = GameObject::Create("Helper")->AddComponent<Camera>();
                effect->helper->SetEnabled(false);
                effect->scissor = c.scissor;
            },
            "Case" + std::to_string(n++));
        Step();
        int passes = 0, others = 0;
        for (size_t i = 1; i < Steps().size(); ++i) {  // after the camera's own draw
            const RenderStep& step = Steps()[i];
            // These are the kinds that touch pixels and so can be skipped when the scissor covers
            // none. All other kinds count as others.
            const bool pass = step.kind == Kind::Clear || step.kind == Kind::RenderCamera || step.kind == Kind::Blit;
            (pass ? passes : others) += 1;
            EXPECT_EQ(step.scissor.has_value(), c.scissor.has_value()) << "step " << i;
            if (step.scissor && c.scissor) {
                EXPECT_EQ(*step.scissor, *c.scissor) << "step " << i;
            }
        }
        EXPECT_EQ(passes, c.passesRun ? 4 : 0);  // the clear, the helper's render and two blits
        EXPECT_EQ(others, 4);  // two target changes, a global and a discard cost nothing anyway
        EXPECT_FALSE(backend->renderer().scissor()) << "the chain ends an effect's scissor";
    }
}

}  // namespace
