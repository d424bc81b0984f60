// The window backend end to end: a scene of our own runs for a few frames in a real window (on a
// private Xvfb server or SDL's offscreen driver), the screenshot of the last frame is read back,
// and the test looks at its pixels as a player would.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/LogSink.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/Picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::CreateUIObject;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using qhtest::VirtualDisplay;

using qhtest::OnScreen;
using qhtest::Picture;
using qhtest::Rgb;
using qhtest::ViewProjection;

// Gives an element's rectangle in screen pixels as x, y, width, height. The cast holds only for
// objects made by CreateUIObject, whose transform is a RectTransform. The result is a plain value,
// so it can still be used after the scene is gone.
Vector4 PixelRect(GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform())->WorldRect() * engine::Canvas::ScaleToScreen();
}

// z and w are the width and height, not a second corner: (100, 200, 40, 20) has its centre at
// (120, 210).
Vector2 Centre(const Vector4& r) { return Vector2(r.x + r.z * 0.5f, r.y + r.w * 0.5f); }

// --- small scene builders ---

engine::Camera* MakeCamera(const std::string& name, Vector3 position, Color background) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    return camera;
}

// Builds a one-unit primitive stretched by scale, so a cube's front face lies half its z scale
// before its position. The pixel checks further down count on this when they pick a point on a
// face.
engine::MeshRenderer* MakeMesh(const std::string& name, engine::PrimitiveMesh mesh, Vector3 position, Color color,
                               Vector3 scale = Vector3(1.0f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->material()->color = color;
    return r;
}

// The scenes below have no light but the lamps made here, so an object out of range of them shows
// only its emission.
void MakePointLight(Vector3 position, Color color, float range, float intensity = 1.0f) {
    GameObject* go = GameObject::Create("Lamp");
    go->transform()->localPosition = position;
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = color;
    light->range = range;
    light->intensity = intensity;
}

GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* go = CreateUIObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // Anchors at opposite corners with no extra size make the canvas fill the whole area it is
    // laid out in, so child positions do not depend on a canvas size set here.
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(1, 1);
    rt->sizeDelta = Vector2(0, 0);
    return go;
}

// Position and size are in canvas units; PixelRect turns the finished layout into pixels. The
// parent must itself be a UI object for the rectangle to be laid out inside it.
GameObject* MakeElement(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

engine::Image* MakePanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
    auto* image = MakeElement(parent, name, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                        Vector2 size) {
    auto* label = MakeElement(parent, name, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 48;
    label->color = Color::White();
    return label;
}

// An opaque picture file of one colour.
void WritePng(const fs::path& file, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL_FillRect wants a pixel value already packed for the surface's format, hence the mapping
    // of the four channels first.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // ASSERT_EQ returns from the enclosing function, which must therefore be void; it ends only
    // this helper and not the test that called it.
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// A post effect that draws the camera's image through a material of the "Blit" shader.
class Tint final : public engine::PostEffect {
public:
    engine::Material material{"Blit"};
    int* calls = nullptr;  // outlives the scene
    void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dst) override {
        // The pointer is followed without a check, so every Tint needs its counter set before the
        // first frame is rendered.
        ++*calls;
        // The effect has to write dst itself, since whatever comes next in the chain reads its
        // picture from there. The material's colour is what tints the copy.
        engine::Graphics::Blit(src, dst, &material);
    }
};

// Changes a label's text on a given frame, as game code does.
class Retext final : public engine::Component {
public:
    engine::Text* label = nullptr;
    std::string text;
    int onFrame = 0;

protected:
    void Update() override {
        // The count goes up before the comparison, so the first Update is frame 1 and the default
        // onFrame of 0 never matches. The text is assigned once, on that frame, and label must be
        // set by then.
        if (++frames_ == onFrame) label->text = text;
    }

private:
    int frames_ = 0;
};

// Shared ground for the window tests: a temporary folder, a log that captures what the engine
// reports, and a way to run a scene and get its last frame back as a picture. A test describes its
// scene in a callback, lets Run play it, and then judges pixels and log entries. Anything it needs
// from inside the scene, such as rectangles or matrices, has to be copied out by the callback.
class SdlFrameTest : public ::testing::Test {
protected:
    // Runs the scene built by `build` for `frames` frames in a 1280x720 window and returns the
    // screenshot taken after the last one.
    Picture Run(const std::string& scene, std::function<void()> build, int frames,
                VirtualDisplay::Kind kind = VirtualDisplay::Kind::Offscreen, const std::string& shaders = QH_SHADERS_DIR) {
        return qhtest::RunInWindow(dir, scene, std::move(build), frames, kind, shaders, &log);
    }

    // Plain errors and exceptions are separate log levels, so both are added up; warnings do not
    // count.
    int Errors() const { return log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception); }

    // Members are initialised in the order of their declaration, and dir refers to a path reached
    // through folder, so folder has to stay above it.
    qhtest::WindowTestFolder folder{"qh-sdl-test-"};
    const fs::path& dir = folder.path();
    engine::CaptureLogSink log;
};

// ---------------------------------------------------------------------------------------------
// The window itself.

TEST_F(SdlFrameTest, TheScreenIsTheDrawableSizeAndTheClockCountsAStallAsATenthOfASecondAtMost) {
    // Declared before the backend so that the display exists when the window opens and is torn
    // down only after the backend has gone.
    VirtualDisplay display(VirtualDisplay::Kind::Offscreen);
    engine::SdlBackend::Options options;
    options.vsync = false;
    options.shaderDirectory = QH_SHADERS_DIR;
    engine::SdlBackend backend(options);
    EXPECT_EQ(backend.screenSize(), (engine::ScreenSize{1280, 720}));
    EXPECT_NEAR(backend.NextFrameDelta(), 1.0f / 60.0f, 1e-6f);  // the first frame has no past
    SDL_Delay(30);
    const float ordinary = backend.NextFrameDelta();
    // The 30 ms wait is checked from 25 ms up to leave room for timer inaccuracy. The upper limit
    // shows that an ordinary frame is reported as measured and not cut off.
    EXPECT_GE(ordinary, 0.025f);
    EXPECT_LT(ordinary, 0.1f);
    SDL_Delay(250);
    // 250 ms is well over the limit, so the result must be the limit itself and not the measured
    // time.
    EXPECT_FLOAT_EQ(backend.NextFrameDelta(), 0.1f);
    EXPECT_FALSE(backend.CloseRequested());
}

// ---------------------------------------------------------------------------------------------
// The scene and the interface, on both kinds of display.

// Layers the engine leaves free, for what only some cameras may see.
constexpr int kHiddenLayer = 3;
// Seen by the mirror camera alone, which keeps the mirrored box out of the main picture.
constexpr int kMirrorLayer = 4;

// Carries positions from the scene callback to the checks that run after it. The matrix projects
// world points to the screen and the rectangles are in screen pixels, so neither needs the scene's
// objects any more.
struct Showcase {
    glm::mat4 camera{1.0f};
    Vector4 english, japanese, blank, toggleOn, toggleOff, field, stacked, ordered;
};

void BuildShowcase(Showcase& s) {
    using engine::PrimitiveMesh;
    engine::Camera* camera = MakeCamera("Camera", Vector3(0, 1, -5), Color(0.05f, 0.05f, 0.12f));
    camera->isMain = true;
    // Clears bit 3 and leaves the other 31 set, so the camera draws every layer but the hidden
    // one.
    camera->cullingMask = ~(1u << kHiddenLayer);
    // The matrix is computed once, here, and stays right only because nothing moves the camera
    // while the scene runs.
    s.camera = ViewProjection(*camera);
    MakeMesh("Floor", PrimitiveMesh::Plane, Vector3(0, 0, 0), Color(0.5f, 0.5f, 0.5f), Vector3(12, 1, 12));
    MakeMesh("RedCube", PrimitiveMesh::Cube, Vector3(-1.5f, 1, 0), Color::White());
    // The lamp hangs at z = -1.6, between the camera and the cube's front face at z = -0.5, so it
    // lights the side that the camera sees.
    MakePointLight(Vector3(-1.5f, 1, -1.6f), Color(1, 0, 0), 4.0f, 1.5f);
    MakeMesh("GreenBall", PrimitiveMesh::Sphere, Vector3(1.5f, 1, 0), Color::White());
    MakePointLight(Vector3(1.5f, 1, -1.6f), Color(0, 1, 0), 4.0f, 1.5f);
    // On a layer the camera leaves out: must not show.
    auto* hidden = MakeMesh("Hidden", PrimitiveMesh::Cube, Vector3(0, 2.6f, 0), Color(1, 0, 1));
    // Emission makes the cube bright without any lamp. If the mask failed, magenta would show
    // plainly instead of a dark shape that could pass for background.
    hidden->material()->emission = Color(1, 0, 1);
    hidden->gameObject()->SetLayer(kHiddenLayer);

    // Created first but sorted above the other canvas.
    GameObject* top = MakeCanvas("TopCanvas", 5);
    // Takes the same place and size as the green panel of the other canvas, so exactly one of the
    // two can be seen there.
    s.ordered = PixelRect(MakePanel(top, "Red", Vector2(750, 0), Vector2(120, 120), Color(1, 0, 0))->gameObject());

    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakePanel(canvas, "Green", Vector2(750, 0), Vector2(120, 120), Color(0, 1, 0));
    // A dark, even backing for the labels. It comes before them because later siblings are drawn
    // on top, and it keeps the lit scene from being counted as ink.
    MakePanel(canvas, "Strip", Vector2(0, -380), Vector2(1900, 160), Color(0.1f, 0.1f, 0.1f));
    s.english = PixelRect(MakeLabel(canvas, "English", "Open the heavy door", Vector2(-550, -380), Vector2(600, 120))
                              ->gameObject());
    s.japanese = PixelRect(
        MakeLabel(canvas, "Japanese", "扉の鍵を探してください", Vector2(400, -380), Vector2(600, 120))->gameObject());
    // An element with nothing to draw, lying on the strip between the two labels. It spans x =
    // -225 to 25, while the English label ends at -250 and the Japanese one starts at 100.
    s.blank = PixelRect(MakeElement(canvas, "Blank", Vector2(-100, -380), Vector2(250, 120)));

    // Both toggles get the same size and backing and differ only in place and state, so a
    // difference between their sampled pixels comes from isOn.
    auto makeToggle = [&](const std::string& name, Vector2 at, bool on) {
        GameObject* go = MakeElement(canvas, name, at, Vector2(300, 90));
        go->AddComponent<engine::Image>()->color = Color(0.2f, 0.25f, 0.3f);
        go->AddComponent<engine::Toggle>()->isOn = on;
        return PixelRect(go);
    };
    s.toggleOn = makeToggle("ToggleOn", Vector2(-700, 350), true);
    s.toggleOff = makeToggle("ToggleOff", Vector2(-300, 350), false);

    GameObject* field = MakeElement(canvas, "Code", Vector2(200, 350), Vector2(360, 90));
    field->AddComponent<engine::InputField>()->text = "4721";
    s.field = PixelRect(field);

    // Within one canvas, the later sibling lies on top.
    MakePanel(canvas, "Blue", Vector2(650, 350), Vector2(160, 160), Color(0, 0, 1));
    s.stacked = PixelRect(MakePanel(canvas, "Yellow", Vector2(700, 300), Vector2(160, 160), Color(1, 1, 0))->gameObject());
}

class SdlShowcaseTest : public SdlFrameTest, public ::testing::WithParamInterface<VirtualDisplay::Kind> {};

TEST_P(SdlShowcaseTest, TheScreenshotShowsTheLitSceneAndTheInterfaceWithEnglishAndJapaneseText) {
    Showcase s;
    // The display's name goes into the scene name, so the two runs of this test do not share one.
    const Picture shot = Run(std::string("SdlTest_Showcase_") + VirtualDisplay::Name(GetParam()),
                             [&s] { BuildShowcase(s); }, 4, GetParam());
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_TRUE(shot.alphaOpaque);
    EXPECT_GT(shot.DistinctColours(), 200u) << "not one flat colour";
    EXPECT_EQ(Errors(), 0);

    // Lit by its lamp's colour: the front faces show (the winding suits the left-handed camera).
    const Rgb cube = shot.At(OnScreen(s.camera, Vector3(-1.5f, 1, -0.5f), shot));
    EXPECT_GT(cube.r, 150);
    // The lamps are only 3 units apart and have a range of 4, so a little of the green one can
    // reach the cube. The check therefore asks for a clear lead of red and not for pure red.
    EXPECT_GT(cube.r, 2 * cube.g);
    EXPECT_GT(cube.r, 2 * cube.b);
    const Rgb ball = shot.At(OnScreen(s.camera, Vector3(1.5f, 1, -0.5f), shot));
    EXPECT_GT(ball.g, 150);
    EXPECT_GT(ball.g, 2 * ball.r);
    // The culled cube leaves the background colour.
    const Rgb behind = shot.At(OnScreen(s.camera, Vector3(0, 2.6f, -0.5f), shot));
    // The background is (0.05, 0.05, 0.12): 0.05 * 255 = 12.75 gives 13, and 0.12 * 255 = 30.6
    // gives 31.
    EXPECT_NEAR(behind.r, 13, 3);
    EXPECT_NEAR(behind.g, 13, 3);
    EXPECT_NEAR(behind.b, 31, 3);

    // Text: glyph ink inside the labels' rectangles, none where there is no label.
    const int english = shot.CountInk(s.english);
    const int japanese = shot.CountInk(s.japanese);
    EXPECT_GT(english, 400);
    EXPECT_GT(japanese, 800);
    // The upper bounds matter as much as the lower ones: a label drawn as solid blocks would have
    // plenty of ink but fill too much of its rectangle. Japanese characters are denser, so they
    // are allowed half the area instead of a third.
    EXPECT_LT(english, static_cast<int>(s.english.z * s.english.w) / 3);
    EXPECT_LT(japanese, static_cast<int>(s.japanese.z * s.japanese.w) / 2);
    EXPECT_EQ(shot.CountInk(s.blank), 0);
    EXPECT_GT(shot.CountInk(s.field, 150), 50) << "the input field shows its text";

    // A toggle's box shows its state.
    const Rgb on = shot.At(s.toggleOn.x + s.toggleOn.w * 0.5f, s.toggleOn.y + s.toggleOn.w * 0.5f);
    // w is the height, so half of it is used in both directions: the point lies in the middle of a
    // square at the toggle's left end, where the box is drawn.
    const Rgb off = shot.At(s.toggleOff.x + s.toggleOff.w * 0.5f, s.toggleOff.y + s.toggleOff.w * 0.5f);
    EXPECT_GT(on.b, 200);
    EXPECT_LT(off.b, 40);

    // Stacking: the higher canvas above the lower; the later sibling above the earlier.
    const Rgb ordered = shot.At(Centre(s.ordered));
    // Green would read 0 in red and 255 in green, so these two channels tell which canvas won.
    EXPECT_EQ(ordered.r, 255);
    EXPECT_EQ(ordered.g, 0);
    // Blue's centre lies 50 units left of yellow's and 50 higher, so they overlap only at yellow's
    // corner of low x and high y. The sample is taken 10 pixels inside that corner, as yellow's
    // middle could not show which panel is on top.
    const Rgb stacked = shot.At(s.stacked.x + 10, s.stacked.y + s.stacked.w - 10);
    EXPECT_EQ(stacked.r, 255);
    EXPECT_EQ(stacked.b, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, SdlShowcaseTest,
                         ::testing::Values(VirtualDisplay::Kind::Xvfb, VirtualDisplay::Kind::Offscreen),
                         [](const auto& info) { return std::string(VirtualDisplay::Name(info.param)); });

// ---------------------------------------------------------------------------------------------
// Post effects, render textures, stacked cameras.

TEST_F(SdlFrameTest, PostEffectsChainFromTheCameraToTheScreen) {
    // The effects write through pointers to these counters, so they live in the test, outside the
    // scene that is gone by the time they are read.
    int noBlueCalls = 0, noRedCalls = 0;
    const Picture shot = Run(
        "SdlTest_PostEffects",
        [&] {
            engine::Camera* camera = MakeCamera("Camera", Vector3(0, 0, -3), Color(0.6f, 0.2f, 0.8f));
            camera->isMain = true;
            auto* noBlue = camera->gameObject()->AddComponent<Tint>();
            // The colour multiplies the image channel by channel: the first effect removes blue
            // and the second removes red. The background (0.6, 0.2, 0.8) becomes (0.6, 0.2, 0) and
            // then (0, 0.2, 0).
            noBlue->material.color = Color(1, 1, 0, 1);
            noBlue->calls = &noBlueCalls;
            auto* noRed = camera->gameObject()->AddComponent<Tint>();
            noRed->material.color = Color(0, 1, 1, 1);
            noRed->calls = &noRedCalls;
            MakeMesh("Box", engine::PrimitiveMesh::Cube, Vector3(0, 0, 0), Color::White());
            MakePointLight(Vector3(0, 0, -1.5f), Color::White(), 5.0f);
        },
        3);
    ASSERT_EQ(shot.width, 1280);
    EXPECT_EQ(noBlueCalls, 3);  // once a frame
    EXPECT_EQ(noRedCalls, 3);
    // Both effects ran, in order: only green is left of the background and of the lit box.
    const Rgb background = shot.At(20, 20);
    // A skipped effect would show here: without the first, blue would stay at 204, and without the
    // second, red would stay at 153.
    EXPECT_EQ(background.r, 0);
    EXPECT_EQ(background.b, 0);
    // 0.2 * 255 = 51 passes through both effects unchanged.
    EXPECT_NEAR(background.g, 51, 2);
    const Rgb box = shot.At(640, 360);
    EXPECT_EQ(box.r, 0);
    EXPECT_EQ(box.b, 0);
    EXPECT_GT(box.g, 150);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SdlFrameTest, ACameraDrawsIntoItsRenderTextureAndStackedCamerasKeepTheScreen) {
    // The camera and a material below keep plain pointers to this texture, so it is created before
    // the run and outlives the scene.
    engine::RenderTexture mirror(128, 128);
    glm::mat4 overlayView(1.0f);
    const Picture shot = Run(
        "SdlTest_Targets",
        [&] {
            using engine::PrimitiveMesh;
            // Far off to the side: a yellow box only the mirror camera sees, into the texture.
            auto* mirrorCamera = MakeCamera("MirrorCamera", Vector3(20, 0, -2), Color(0, 0, 0));
            // Lower depths draw first, so the texture is filled before the main camera shows it in
            // the same frame.
            mirrorCamera->depth = -1;
            mirrorCamera->targetTexture = &mirror;
            // Only bit 4 is set, the reverse of leaving one layer out: this camera sees the yellow
            // box and nothing else.
            mirrorCamera->cullingMask = 1u << kMirrorLayer;
            auto* yellow = MakeMesh("YellowBox", PrimitiveMesh::Cube, Vector3(20, 0, 0), Color(0, 0, 0));
            yellow->material()->emission = Color(1, 1, 0);
            yellow->gameObject()->SetLayer(kMirrorLayer);

            // The main camera looks at a quad that shows the texture.
            auto* main = MakeCamera("Camera", Vector3(0, 0, -3), Color(0, 0, 0.3f));
            main->isMain = true;
            main->cullingMask = 1u << engine::Layers::Default;
            auto* screen = MakeMesh("Screen", PrimitiveMesh::Quad, Vector3(0, 0, 0), Color::White(), Vector3(2, 2, 1));
            // There is no lamp in this scene, so a lit quad would stay dark; the sprite shader
            // shows the texture's own colours.
            screen->material()->shader = "Sprite";
            screen->material()->renderTexture = &mirror;

            // A later camera over the screen: it adds its red box and must not wipe the image.
            auto* overlay = MakeCamera("OverlayCamera", Vector3(40, 0, -3), Color(1, 1, 1));
            // The highest depth of the three, so this camera draws last, onto a screen that
            // already holds the main camera's picture.
            overlay->depth = 5;
            overlay->cullingMask = 1u << engine::Layers::TransparentFX;
            auto* red = MakeMesh("RedBox", PrimitiveMesh::Cube, Vector3(40, 1.2f, 0), Color(0, 0, 0),
                                 Vector3(0.4f));
            red->material()->emission = Color(1, 0, 0);
            red->gameObject()->SetLayer(engine::Layers::TransparentFX);
            // The red box must be looked up with the overlay's matrix. The main camera stands 40
            // units away and would project the point far off the screen.
            overlayView = ViewProjection(*overlay);
        },
        3);
    ASSERT_EQ(shot.width, 1280);
    const Rgb centre = shot.At(640, 360);
    // Yellow can get here only through the whole chain: box, mirror camera, texture, quad, main
    // camera.
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.g, 240);
    EXPECT_LT(centre.b, 20);
    const Rgb corner = shot.At(20, 20);  // the main camera's background, not the overlay's white
    EXPECT_LT(corner.r, 10);
    // 0.3 * 255 = 76.5, which is stored as 77 or close to it.
    EXPECT_NEAR(corner.b, 77, 2);
    // The box is scaled to 0.4, so its front face is at z = -0.2.
    const Rgb red = shot.At(OnScreen(overlayView, Vector3(40, 1.2f, -0.2f), shot));
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 20);
    EXPECT_EQ(Errors(), 0);
}

// ---------------------------------------------------------------------------------------------
// Shaders that cannot be used.

TEST_F(SdlFrameTest, AShaderThatFailsIsLoggedOnceAndItsObjectsAreDrawnLit) {
    const fs::path shaders = dir / "Shaders";
    // The test adds files of its own, so it works on a copy and leaves the real shader folder
    // untouched.
    fs::copy(QH_SHADERS_DIR, shaders);
    {
        // The vertex shader is valid; the fragment shader below uses the undeclared name oops and
        // fails to compile, which is the stage the log line must name. Each stream is a temporary
        // that closes at the end of its statement, so both files are complete before the run.
        std::ofstream(shaders / "Broken.vert") << "#version 330 core\nvoid main() { gl_Position = vec4(0); }\n";
        std::ofstream(shaders / "Broken.frag") << "#version 330 core\nout vec4 c;\nvoid main() { c = oops; }\n";
    }
    const Picture shot = Run(
        "SdlTest_BrokenShader",
        [] {
            MakeCamera("Camera", Vector3(0, 0, -3), Color(0, 0, 0))->isMain = true;
            auto* broken = MakeMesh("Broken", engine::PrimitiveMesh::Cube, Vector3(-0.8f, 0, 0), Color(0, 0, 0),
                                    Vector3(0.8f));
            broken->material()->shader = "Broken";
            // With a black base colour and no lamp, the lit shader can show only the emission.
            // Blue for this box and green for the other also tell the two fallbacks apart.
            broken->material()->emission = Color(0, 0, 1);
            auto* missing = MakeMesh("Missing", engine::PrimitiveMesh::Cube, Vector3(0.8f, 0, 0), Color(0, 0, 0),
                                     Vector3(0.8f));
            missing->material()->shader = "NoSuchShader";
            missing->material()->emission = Color(0, 1, 0);
        },
        4, VirtualDisplay::Kind::Offscreen, shaders.string());
    ASSERT_EQ(shot.width, 1280);
    // The boxes are centred at x = -0.8 and 0.8 and the camera looks straight between them, so the
    // samples lie equally far to each side of the middle column.
    EXPECT_GT(shot.At(640 - 180, 360).b, 240) << "drawn with Lit instead";
    EXPECT_GT(shot.At(640 + 180, 360).g, 240) << "drawn with Lit instead";
    int brokenLines = 0, missingLines = 0;
    for (const auto& e : log.entries) {
        // Comparing the position with 0 accepts the text only at the start of an entry, so a
        // message that merely quotes it is not counted.
        if (e.text.find("Shader Broken cannot be used (fragment shader: ") == 0) ++brokenLines;
        if (e.text.find("Shader NoSuchShader cannot be used (cannot read ") == 0) ++missingLines;
    }
    // Four frames were drawn with each box, so one line apiece means the failure is remembered and
    // not reported again every frame.
    EXPECT_EQ(brokenLines, 1);
    EXPECT_EQ(missingLines, 1);
    // One error for each unusable shader and no other.
    EXPECT_EQ(Errors(), 2);
}

// ---------------------------------------------------------------------------------------------
// Sprites in the scene and in the interface, and labels that change.

TEST_F(SdlFrameTest, SpritesDrawTheirPictureAndOnlyTheLetterWithASpreadGetsAnOutline) {
    const fs::path png = dir / "red.png";
    WritePng(png, 64, 64, SDL_Color{255, 0, 0, 255});
    // All three pictures, two in the scene and one in the interface, share this sprite, so a
    // difference between them cannot come from the file.
    auto picture = std::make_shared<engine::Sprite>(engine::Sprite{"Test/Red", png.string()});
    glm::mat4 view(1.0f);
    Vector4 uiImage;
    Vector4 labelRect;
    const Picture shot = Run(
        "SdlTest_Sprites",
        [&] {
            engine::Camera* camera = MakeCamera("Camera", Vector3(0, 0, -4), Color(0, 0, 0));
            camera->isMain = true;
            view = ViewProjection(*camera);
            auto makeSprite = [&](const std::string& name, float x) {
                GameObject* go = GameObject::Create(name);
                go->transform()->localPosition = Vector3(x, 0, 0);
                auto* sprite = go->AddComponent<engine::SpriteRenderer>();
                sprite->sprite = picture;
                return sprite;
            };
            // Drawn first (farther) so a leaked outline setting would reach the plain one.
            makeSprite("Letter", -1.0f)->material()->SetFloat("_OutLineSpread", 0.1f);
            // At z = -0.5 this sprite is 3.5 units from the camera and the letter is 4, which
            // makes the letter the farther one.
            makeSprite("Plain", 1.0f)->transform()->localPosition.z = -0.5f;

            GameObject* canvas = MakeCanvas("Canvas", 0);
            auto* image = MakePanel(canvas, "Picture", Vector2(-800, 400), Vector2(100, 100), Color::White());
            image->sprite = picture;
            uiImage = PixelRect(image->gameObject());
            engine::Text* label = MakeLabel(canvas, "Later", "", Vector2(0, -400), Vector2(800, 120));
            // The label is still empty, but its rectangle comes from the layout and not from its
            // text, so it can be stored now.
            labelRect = PixelRect(label->gameObject());
            // The component sits on the canvas and changes the label on the third of six frames,
            // after the empty text has already been through two. This catches a label whose
            // picture is made once and never renewed.
            auto* retext = canvas->AddComponent<Retext>();
            retext->label = label;
            retext->text = "あとから出る文字";
            retext->onFrame = 3;
        },
        6);
    ASSERT_EQ(shot.width, 1280);
    const Rgb letter = shot.At(OnScreen(view, Vector3(-1.0f, 0, 0), shot));
    EXPECT_GT(letter.r, 240);
    EXPECT_LT(letter.g, 10);
    // Just outside the picture's right edge: the letter's outline, and nothing beside the plain one.
    const Rgb ring = shot.At(OnScreen(view, Vector3(-1.0f + 0.5f + 0.05f, 0, 0), shot));
    EXPECT_GT(ring.g, 150) << "outline colour";
    // The same distance from the plain sprite's edge, x = 1.55, but at its own depth of z = -0.5;
    // at another depth the point would project to a different pixel.
    const Rgb plainEdge = shot.At(OnScreen(view, Vector3(1.0f + 0.5f + 0.05f, 0, -0.5f), shot));
    EXPECT_LT(plainEdge.r + plainEdge.g + plainEdge.b, 10);
    const Rgb ui = shot.At(Centre(uiImage));
    // An opaque picture under a white tint keeps its exact colour in the interface.
    EXPECT_EQ(ui.r, 255);
    EXPECT_EQ(ui.g, 0);
    // The label began empty, so any ink in its rectangle must come from the later text.
    EXPECT_GT(shot.CountInk(labelRect), 500) << "the text set on frame 3 is drawn";
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
