#include "game/content/stage/Looks.h"

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/stage/StageMeshes.h"

namespace Quenhollow::content::stage {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;

namespace colour {
constexpr Color Steel{0.55f, 0.58f, 0.62f};
constexpr Color DarkSteel{0.22f, 0.24f, 0.27f};
constexpr Color Olive{0.36f, 0.40f, 0.26f};
constexpr Color Wood{0.45f, 0.30f, 0.18f};
constexpr Color Paper{0.93f, 0.90f, 0.80f};
constexpr Color Brass{0.78f, 0.62f, 0.30f};
constexpr Color Board{0.82f, 0.86f, 0.90f};
constexpr Color Ink{0.15f, 0.16f, 0.20f};
constexpr Color Red{0.72f, 0.12f, 0.10f};
constexpr Color Fabric{0.42f, 0.46f, 0.58f};
constexpr Color KeyGlow{0.10f, 0.55f, 0.25f};
constexpr Color ScreenGlow{0.12f, 0.45f, 0.50f};
constexpr Color TubeGlow{0.25f, 0.70f, 0.30f};
constexpr Color AlarmGlow{0.80f, 0.12f, 0.08f};
constexpr Color LampGlow{0.95f, 0.92f, 0.85f};
}  // namespace colour

// A part of go's look: a child named <go>_<part>.
std::string Part(const GameObject* go, const std::string& part) { return go->name() + "_" + part; }

void Turn(engine::MeshRenderer* mesh, float xDeg, float yDeg, float zDeg) {
    mesh->transform()->localRotation = engine::quat::Euler(xDeg, yDeg, zDeg);
}

// ------------------------------------------------------------------ plain shapes

void Shape(GameObject* go, const LookParams& p, PrimitiveMesh mesh) {
    AddMesh(go, mesh, p.color.value_or(colour::Steel), p.glow.value_or(Color::Black()));
}
void BoxLook(GameObject* go, const LookParams& p) { Shape(go, p, PrimitiveMesh::Cube); }
void CylinderLook(GameObject* go, const LookParams& p) { Shape(go, p, PrimitiveMesh::Cylinder); }
void SphereLook(GameObject* go, const LookParams& p) { Shape(go, p, PrimitiveMesh::Sphere); }
void QuadLook(GameObject* go, const LookParams& p) { Shape(go, p, PrimitiveMesh::Quad); }

// ------------------------------------------------------------------ rooms and furniture

// Floor, ceiling and four walls around the object, which stands on the floor in the middle.
void RoomLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Vector3 size = p.size.value_or(Vector3(7.0f, 3.2f, 7.0f));
    const Color wall = p.color.value_or(Color(0.42f, 0.45f, 0.50f));
    const Color floor = p.accent.value_or(Color(0.25f, 0.26f, 0.28f));
    constexpr float kThick = 0.1f;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f, h = size.y;
    MakeBox(t, Part(go, "Floor"), Vector3(0, -kThick * 0.5f, 0), Vector3(size.x, kThick, size.z), floor);
    MakeBox(t, Part(go, "Ceiling"), Vector3(0, h + kThick * 0.5f, 0), Vector3(size.x, kThick, size.z), wall);
    MakeBox(t, Part(go, "WallFront"), Vector3(0, h * 0.5f, hz), Vector3(size.x, h, kThick), wall);
    MakeBox(t, Part(go, "WallBack"), Vector3(0, h * 0.5f, -hz), Vector3(size.x, h, kThick), wall);
    MakeBox(t, Part(go, "WallLeft"), Vector3(-hx, h * 0.5f, 0), Vector3(kThick, h, size.z), wall);
    MakeBox(t, Part(go, "WallRight"), Vector3(hx, h * 0.5f, 0), Vector3(kThick, h, size.z), wall);
    // A darker skirting line, so floor and walls read apart in flat light.
    MakeBox(t, Part(go, "Skirting"), Vector3(0, 0.08f, hz - 0.06f), Vector3(size.x, 0.16f, 0.02f),
            Color(wall.r * 0.5f, wall.g * 0.5f, wall.b * 0.5f));
}

// A ceiling lamp's fitting, lit from within; the light itself is a component of its own object.
void LampLook(GameObject* go, const LookParams& p) {
    MakeBox(go->transform(), Part(go, "Fitting"), Vector3(0), p.size.value_or(Vector3(0.8f, 0.06f, 0.3f)),
            p.color.value_or(Color::White()), p.glow.value_or(colour::LampGlow));
}

// Top and four legs; the object stands on the floor under the middle of the top.
void TableLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Vector3 size = p.size.value_or(Vector3(1.2f, 0.75f, 0.8f));
    const Color c = p.color.value_or(colour::Wood);
    MakeBox(t, Part(go, "Top"), Vector3(0, size.y - 0.03f, 0), Vector3(size.x, 0.06f, size.z), c);
    const float lx = size.x * 0.5f - 0.06f;
    const float lz = size.z * 0.5f - 0.06f;
    int leg = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            MakeBox(t, Part(go, "Leg" + std::to_string(++leg)), Vector3(sx * lx, (size.y - 0.06f) * 0.5f, sz * lz),
                    Vector3(0.06f, size.y - 0.06f, 0.06f), c);
}

void BedLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Frame"), Vector3(0, 0.2f, 0), Vector3(1.0f, 0.4f, 2.0f), p.color.value_or(colour::Steel));
    MakeBox(t, Part(go, "Mattress"), Vector3(0, 0.47f, 0), Vector3(0.95f, 0.14f, 1.95f), p.accent.value_or(colour::Fabric));
    MakeBox(t, Part(go, "Pillow"), Vector3(0, 0.58f, 0.7f), Vector3(0.6f, 0.1f, 0.35f), colour::Paper);
}

// A board hung on a wall, with a few lines drawn on it; its face is its -Z side.
void BoardLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Vector3 size = p.size.value_or(Vector3(1.0f, 0.8f, 0.04f));
    const int lines = p.count.value_or(4);
    MakeBox(t, Part(go, "Frame"), Vector3(0), size + Vector3(0.06f, 0.06f, 0.0f), colour::DarkSteel);
    MakeBox(t, Part(go, "Face"), Vector3(0, 0, -size.z * 0.5f - 0.005f), Vector3(size.x, size.y, 0.01f),
            p.color.value_or(colour::Board));
    for (int i = 0; i < lines; ++i) {
        const float y = size.y * 0.35f - static_cast<float>(i) * size.y * 0.7f / static_cast<float>(lines);
        MakeBox(t, Part(go, "Line" + std::to_string(i + 1)), Vector3(0, y, -size.z * 0.5f - 0.012f),
                Vector3(size.x * 0.75f, 0.025f, 0.005f), p.accent.value_or(colour::Ink));
    }
}

// A number keypad with its small lit screen, facing -Z.
void KeypadLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Box"), Vector3(0), Vector3(0.18f, 0.26f, 0.04f), p.color.value_or(colour::DarkSteel));
    MakeBox(t, Part(go, "Screen"), Vector3(0, 0.08f, -0.025f), Vector3(0.13f, 0.05f, 0.01f), colour::Ink,
            p.glow.value_or(colour::KeyGlow));
}

// A tall steel cabinet with a seam between its two doors.
void CabinetLook(GameObject* go, const LookParams& p) {
    const Vector3 size = p.size.value_or(Vector3(1.0f, 1.9f, 0.6f));
    MakeBox(go->transform(), Part(go, "Body"), Vector3(0), size, p.color.value_or(colour::Olive));
    MakeBox(go->transform(), Part(go, "Seam"), Vector3(0, 0, -size.z * 0.5f - 0.005f), Vector3(0.02f, size.y - 0.1f, 0.01f),
            colour::DarkSteel);
}

void FootlockerLook(GameObject* go, const LookParams& p) {
    const Vector3 size = p.size.value_or(Vector3(1.0f, 0.6f, 0.55f));
    MakeBox(go->transform(), Part(go, "Body"), Vector3(0), size, p.color.value_or(colour::Olive));
    MakeBox(go->transform(), Part(go, "Lid"), Vector3(0, size.y * 0.5f + 0.01f, 0), Vector3(size.x + 0.02f, 0.04f, size.z + 0.02f),
            colour::DarkSteel);
}

// A locker with its door shut and a small brass lock.
void LockerLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Color door = p.accent.value_or(Color(0.48f, 0.52f, 0.58f));
    MakeBox(t, Part(go, "Body"), Vector3(0), Vector3(0.8f, 2.0f, 0.6f), p.color.value_or(colour::Steel));
    MakeBox(t, Part(go, "Door"), Vector3(0, 0, -0.305f), Vector3(0.74f, 1.9f, 0.01f), door);
    MakeBox(t, Part(go, "Lock"), Vector3(0.28f, 0.1f, -0.32f), Vector3(0.06f, 0.1f, 0.03f), colour::Brass);
}

// The locker opened: the dark inside over the closed door, and the door standing open on its hinge.
void LockerOpenLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Color door = p.accent.value_or(Color(0.48f, 0.52f, 0.58f));
    MakeBox(t, Part(go, "Inside"), Vector3(0, 0, -0.315f), Vector3(0.74f, 1.9f, 0.005f), colour::Ink);
    MakeBox(t, Part(go, "Shelf"), Vector3(0, 0.3f, -0.32f), Vector3(0.7f, 0.03f, 0.01f), colour::Steel);
    GameObject* hinge = MakeNode(t, Part(go, "Door"), Vector3(-0.37f, 0, -0.31f), 110.0f);
    MakeBox(hinge->transform(), Part(go, "DoorPanel"), Vector3(0.37f, 0, 0), Vector3(0.74f, 1.9f, 0.02f), door);
}

// The heavy exit door: leaf, warning stripe and a lit sign above.
void DoorLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Leaf"), Vector3(0), Vector3(1.8f, 2.4f, 0.15f), p.color.value_or(colour::DarkSteel));
    MakeBox(t, Part(go, "Stripe"), Vector3(0, -0.6f, -0.08f), Vector3(1.8f, 0.15f, 0.01f), p.accent.value_or(Color(0.85f, 0.65f, 0.1f)));
    MakeBox(t, Part(go, "Sign"), Vector3(0, 1.4f, -0.02f), Vector3(0.6f, 0.2f, 0.04f), Color(0.1f, 0.5f, 0.2f),
            p.glow.value_or(Color(0.1f, 0.8f, 0.3f)));
}

// ------------------------------------------------------------------ machines

// A round fan housing behind vertical bars, bolted shut.
void FanGrilleLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    Turn(MakeMesh(t, Part(go, "Housing"), PrimitiveMesh::Cylinder, Vector3(0, 0, 0.1f), Vector3(2.4f, 0.15f, 2.4f),
                  p.color.value_or(colour::DarkSteel)),
         90.0f, 0.0f, 0.0f);
    for (int i = 0; i < 7; ++i)
        MakeBox(t, Part(go, "Bar" + std::to_string(i + 1)), Vector3(-0.9f + 0.3f * static_cast<float>(i), 0, -0.08f),
                Vector3(0.05f, 2.0f, 0.05f), colour::Steel);
    MakeBox(t, Part(go, "Bolt"), Vector3(1.0f, 0, -0.1f), Vector3(0.12f, 0.12f, 0.06f), colour::Brass);
}

// The grille swung aside on its hinge, the dark duct behind it showing.
void FanGrilleOpenLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    Turn(MakeMesh(t, Part(go, "Duct"), PrimitiveMesh::Cylinder, Vector3(0, 0, -0.12f), Vector3(2.0f, 0.02f, 2.0f),
                  p.color.value_or(colour::Ink)),
         90.0f, 0.0f, 0.0f);
    GameObject* swung = MakeNode(t, Part(go, "Swung"), Vector3(-1.2f, 0, -0.9f), -80.0f);
    for (int i = 0; i < 7; ++i)
        MakeBox(swung->transform(), Part(go, "SwungBar" + std::to_string(i + 1)),
                Vector3(-0.9f + 0.3f * static_cast<float>(i), 0, 0), Vector3(0.05f, 2.0f, 0.05f), colour::Steel);
}

// A fan's rotor in the object's XY plane: a hub and its blades, for an object that turns.
// `size` is one blade's.
void FanLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const Vector3 blade = p.size.value_or(Vector3(0.28f, 0.9f, 0.02f));
    const int blades = p.count.value_or(3);
    Turn(MakeMesh(t, Part(go, "Hub"), PrimitiveMesh::Cylinder, Vector3(0), Vector3(0.3f, 0.04f, 0.3f),
                  p.accent.value_or(Color(0.18f, 0.19f, 0.2f))),
         90.0f, 0.0f, 0.0f);
    for (int i = 0; i < blades; ++i) {
        GameObject* arm = MakeNode(t, Part(go, "Arm" + std::to_string(i + 1)), Vector3(0));
        arm->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(blades));
        MakeBox(arm->transform(), Part(go, "Blade" + std::to_string(i + 1)), Vector3(0, blade.y * 0.5f + 0.05f, 0), blade,
                p.color.value_or(Color(0.48f, 0.53f, 0.55f)));
    }
}

// A small brass plate with a row of stamped digits.
void PlateLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const int digits = p.count.value_or(4);
    MakeBox(t, Part(go, "Plate"), Vector3(0), Vector3(0.5f, 0.3f, 0.02f), p.color.value_or(colour::Brass));
    for (int i = 0; i < digits; ++i)
        MakeBox(t, Part(go, "Digit" + std::to_string(i + 1)), Vector3(-0.15f + 0.1f * static_cast<float>(i), 0, -0.015f),
                Vector3(0.05f, 0.1f, 0.005f), p.accent.value_or(colour::Ink));
}

void ClockLook(GameObject* go, const LookParams& p) {
    MakeBox(go->transform(), Part(go, "Case"), Vector3(0), Vector3(0.26f, 0.16f, 0.12f), p.color.value_or(colour::Red));
    MakeBox(go->transform(), Part(go, "Face"), Vector3(0, 0, -0.065f), Vector3(0.2f, 0.1f, 0.01f), colour::Ink,
            p.glow.value_or(colour::AlarmGlow));
}

// A fuse box with an empty socket and a dark lamp.
void FuseBoxLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Case"), Vector3(0), Vector3(0.7f, 0.9f, 0.2f), p.color.value_or(colour::Steel));
    MakeBox(t, Part(go, "Socket"), Vector3(0, 0.1f, -0.105f), Vector3(0.12f, 0.3f, 0.01f), colour::Ink);
    MakeMesh(t, Part(go, "Lamp"), PrimitiveMesh::Sphere, Vector3(0.22f, 0.32f, -0.11f), Vector3(0.08f), colour::DarkSteel);
}

// The fuse in its socket and the lamp lit.
void FuseBoxOpenLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeMesh(t, Part(go, "Fuse"), PrimitiveMesh::Cylinder, Vector3(0, 0.1f, -0.13f), Vector3(0.06f, 0.12f, 0.06f), colour::Brass);
    MakeMesh(t, Part(go, "LampLit"), PrimitiveMesh::Sphere, Vector3(0.22f, 0.32f, -0.115f), Vector3(0.085f),
             p.color.value_or(Color(0.3f, 1.0f, 0.4f)), p.glow.value_or(Color(0.2f, 0.9f, 0.3f)));
}

void GeneratorLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Body"), Vector3(0), Vector3(1.6f, 1.4f, 1.0f), p.color.value_or(Color(0.55f, 0.30f, 0.14f)));
    Turn(MakeMesh(t, Part(go, "Flywheel"), PrimitiveMesh::Cylinder, Vector3(0.85f, 0, 0), Vector3(0.9f, 0.08f, 0.9f),
                  colour::DarkSteel),
         0.0f, 0.0f, 90.0f);
    MakeBox(t, Part(go, "Gauge"), Vector3(-0.4f, 0.3f, -0.51f), Vector3(0.3f, 0.3f, 0.01f), colour::Paper);
}

// A control desk's deck with a row of keys and a lit display.
void ConsoleLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const int keys = p.count.value_or(8);
    MakeBox(t, Part(go, "Deck"), Vector3(0), Vector3(1.4f, 0.12f, 0.6f), p.color.value_or(colour::Steel));
    for (int i = 0; i < keys; ++i)
        MakeBox(t, Part(go, "Key" + std::to_string(i + 1)), Vector3(-0.55f + 0.1f * static_cast<float>(i), 0.07f, -0.1f),
                Vector3(0.07f, 0.03f, 0.07f), colour::Paper);
    MakeBox(t, Part(go, "Display"), Vector3(0.45f, 0.07f, 0.1f), Vector3(0.35f, 0.02f, 0.2f), colour::Ink,
            p.glow.value_or(colour::KeyGlow));
}

// A rack of camera screens, three across and two high.
void ScreenWallLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    MakeBox(t, Part(go, "Rack"), Vector3(0), Vector3(3.0f, 1.3f, 0.08f), p.color.value_or(colour::Ink));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            MakeBox(t, Part(go, "Screen" + std::to_string(row * 3 + col + 1)),
                    Vector3(-1.0f + 1.0f * static_cast<float>(col), 0.3f - 0.6f * static_cast<float>(row), -0.045f),
                    Vector3(0.9f, 0.5f, 0.01f), Color(0.1f, 0.2f, 0.22f), p.glow.value_or(colour::ScreenGlow));
}

// Glowing reactor tubes in a row, named A, B, C ...
void TubesLook(GameObject* go, const LookParams& p) {
    const int tubes = p.count.value_or(4);
    for (int i = 0; i < tubes; ++i)
        MakeMesh(go->transform(), Part(go, std::string("Tube") + static_cast<char>('A' + i)), PrimitiveMesh::Cylinder,
                 Vector3(-1.8f + 1.2f * static_cast<float>(i), 0, 0), Vector3(0.6f, 1.5f, 0.6f),
                 p.color.value_or(Color(0.4f, 0.6f, 0.45f)), p.glow.value_or(colour::TubeGlow));
}

// A pipe with a bare valve stem: its handwheel is missing.
void ValveLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    Turn(MakeMesh(t, Part(go, "Pipe"), PrimitiveMesh::Cylinder, Vector3(0, 0, 0.1f), Vector3(0.3f, 1.2f, 0.3f),
                  p.color.value_or(colour::Steel)),
         0.0f, 0.0f, 90.0f);
    Turn(MakeMesh(t, Part(go, "Stem"), PrimitiveMesh::Cylinder, Vector3(0, 0, -0.15f), Vector3(0.05f, 0.15f, 0.05f),
                  colour::Brass),
         90.0f, 0.0f, 0.0f);
}

// The handwheel fitted on the valve's stem.
void ValveOpenLook(GameObject* go, const LookParams& p) {
    Turn(MakeMesh(go->transform(), Part(go, "Handwheel"), PrimitiveMesh::Cylinder, Vector3(0, 0, -0.3f),
                  Vector3(0.45f, 0.03f, 0.45f), p.color.value_or(colour::Red)),
         90.0f, 0.0f, 0.0f);
}

// ------------------------------------------------------------------ small things

// A wooden board with keys hanging in two rows.
void KeyRackLook(GameObject* go, const LookParams& p) {
    Transform* t = go->transform();
    const int keys = p.count.value_or(6);
    MakeBox(t, Part(go, "Board"), Vector3(0), Vector3(0.8f, 0.6f, 0.04f), p.color.value_or(colour::Wood));
    for (int i = 0; i < keys; ++i)
        MakeBox(t, Part(go, "Key" + std::to_string(i + 1)),
                Vector3(-0.3f + 0.12f * static_cast<float>(i), 0.1f - 0.2f * static_cast<float>(i % 2), -0.04f),
                Vector3(0.03f, 0.1f, 0.01f), colour::Brass);
}

void PhotoFrameLook(GameObject* go, const LookParams& p) {
    MakeBox(go->transform(), Part(go, "Frame"), Vector3(0), Vector3(0.26f, 0.32f, 0.03f), p.color.value_or(colour::Brass));
    MakeBox(go->transform(), Part(go, "Photo"), Vector3(0, 0, -0.017f), Vector3(0.2f, 0.26f, 0.005f),
            p.accent.value_or(Color(0.55f, 0.62f, 0.70f)));
}

void WrenchLook(GameObject* go, const LookParams& p) {
    const Color c = p.color.value_or(colour::Steel);
    MakeBox(go->transform(), Part(go, "Handle"), Vector3(0), Vector3(0.36f, 0.03f, 0.05f), c);
    MakeBox(go->transform(), Part(go, "Head"), Vector3(0.2f, 0, 0), Vector3(0.07f, 0.035f, 0.12f), c);
}

// A cartridge fuse lying on its side.
void FuseLook(GameObject* go, const LookParams& p) {
    Turn(MakeMesh(go->transform(), Part(go, "Body"), PrimitiveMesh::Cylinder, Vector3(0), Vector3(0.06f, 0.08f, 0.06f),
                  p.color.value_or(Color(0.85f, 0.85f, 0.75f))),
         0.0f, 0.0f, 90.0f);
}

// The picture of a sheet of paper, drawn by the build's picture generator.
constexpr const char* kPaperSprite = "Images/Stage/Paper";

// A sheet of paper: a sprite renderer on the object itself (a letter draws its outline from that
// renderer's material), one unit high and facing -Z; the object's scale sizes it. Without the
// picture (a build without the asset tools) a flat paper-coloured quad shows the sheet.
void PaperLook(GameObject* go, const LookParams& p) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Resources::Load<engine::Sprite>(kPaperSprite);
    if (p.color) sprite->color = *p.color;
    if (!sprite->sprite) {
        sprite->color = p.color.value_or(colour::Paper);
        MakeMesh(go->transform(), Part(go, "Sheet"), PrimitiveMesh::Quad, Vector3(0), Vector3(1.0f), sprite->color);
    }
}

struct NamedLook {
    std::string_view name;
    LookBuilder build;
};

constexpr std::array kLooks = {
    NamedLook{"box", &BoxLook},
    NamedLook{"cylinder", &CylinderLook},
    NamedLook{"sphere", &SphereLook},
    NamedLook{"quad", &QuadLook},
    NamedLook{"room", &RoomLook},
    NamedLook{"lamp", &LampLook},
    NamedLook{"table", &TableLook},
    NamedLook{"bed", &BedLook},
    NamedLook{"board", &BoardLook},
    NamedLook{"keypad", &KeypadLook},
    NamedLook{"cabinet", &CabinetLook},
    NamedLook{"footlocker", &FootlockerLook},
    NamedLook{"locker", &LockerLook},
    NamedLook{"lockerOpen", &LockerOpenLook},
    NamedLook{"door", &DoorLook},
    NamedLook{"fanGrille", &FanGrilleLook},
    NamedLook{"fanGrilleOpen", &FanGrilleOpenLook},
    NamedLook{"fan", &FanLook},
    NamedLook{"plate", &PlateLook},
    NamedLook{"clock", &ClockLook},
    NamedLook{"fuseBox", &FuseBoxLook},
    NamedLook{"fuseBoxOpen", &FuseBoxOpenLook},
    NamedLook{"generator", &GeneratorLook},
    NamedLook{"console", &ConsoleLook},
    NamedLook{"screenWall", &ScreenWallLook},
    NamedLook{"tubes", &TubesLook},
    NamedLook{"valve", &ValveLook},
    NamedLook{"valveOpen", &ValveOpenLook},
    NamedLook{"keyRack", &KeyRackLook},
    NamedLook{"photoFrame", &PhotoFrameLook},
    NamedLook{"wrench", &WrenchLook},
    NamedLook{"fuse", &FuseLook},
    NamedLook{"paper", &PaperLook},
};

}  // namespace

LookBuilder FindLook(std::string_view name) {
    for (const NamedLook& look : kLooks)
        if (look.name == name) return look.build;
    return nullptr;
}

}  // namespace Quenhollow::content::stage
