/*
 * Builds the touchable objects and furniture of one room from coloured boxes and other primitive
 * meshes. BuildSpotObjects picks the builder for the spot; that builder places a root with a box
 * collider through Touchable, hangs the look below it in the root's own coordinates, and then
 * gives the root its kind through NumberLock, Info, Pickup or Locked. Paper sheets go through
 * Letter, which does all of these steps itself. Because a root's front is -Z, parts with a more
 * negative z stand nearer the player, and small z steps decide which part covers which.
 */
#include "game/content/stage/StageObjects.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/resources/Resources.h"
#include "game/content/stage/StageLayout.h"
#include "game/content/stage/StageMeshes.h"
#include "game/data/MasterIds.h"
#include "game/play/InfoItemTouchController.h"
#include "game/play/LetterTouchController.h"
#include "game/play/LockedItemTouchController.h"
#include "game/play/PickupItemTouchController.h"
#include "game/play/QuestionItemTouchController.h"

namespace Quenhollow::content::stage {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;

// Walls stand at ±kRoomHalfWidth; things hung on them sit just in front.
constexpr float kWall = kRoomHalfWidth - 0.06f;

namespace colour {
constexpr Color Steel{0.55f, 0.58f, 0.62f};
constexpr Color DarkSteel{0.22f, 0.24f, 0.27f};
constexpr Color Olive{0.36f, 0.40f, 0.26f};
constexpr Color Wood{0.45f, 0.30f, 0.18f};
constexpr Color Paper{0.93f, 0.90f, 0.80f};
constexpr Color Brass{0.78f, 0.62f, 0.30f};
constexpr Color Board{0.82f, 0.86f, 0.90f};
constexpr Color Chalk{0.12f, 0.20f, 0.16f};
constexpr Color Ink{0.15f, 0.16f, 0.20f};
constexpr Color Red{0.72f, 0.12f, 0.10f};
constexpr Color Fabric{0.42f, 0.46f, 0.58f};
// The Glow colours are passed as a mesh's second colour, after its base colour: keypad screens,
// the console display, monitors, tubes and the clock face use them.
constexpr Color KeyGlow{0.10f, 0.55f, 0.25f};
constexpr Color ScreenGlow{0.12f, 0.45f, 0.50f};
constexpr Color TubeGlow{0.25f, 0.70f, 0.30f};
constexpr Color AlarmGlow{0.80f, 0.12f, 0.08f};
}  // namespace colour

// ------------------------------------------------------------------ the five kinds

// A touchable object's root: placed in the room, with a box collider around its look. Its front
// is its -Z side, towards the player when yawDeg turns it so.
GameObject* Touchable(Transform* room, const std::string& name, Vector3 position, float yawDeg, Vector3 size,
                      Vector3 center = Vector3(0.0f)) {
    // The collider sits on the root and not on the meshes, so size and center are in the root's
    // local axes and turn with yawDeg. With a yaw of 90 a size of (1.0, 1.9, 0.6) takes 0.6 along
    // the room's x and 1.0 along its z. The size is given apart from the look, so a change to the
    // meshes has to be repeated here.
    GameObject* go = MakeNode(room, name, position, yawDeg);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = center;
    return go;
}

// Makes the object a number lock. The spot is stored beside the question id, so a builder has to
// pass its own room's spot, which is why most builders keep it in one constant.
void NumberLock(GameObject* go, QuestionItem id, Spot spot) {
    auto* c = go->AddComponent<QuestionItemTouchController>();
    c->questionItem = id;
    c->thisItemSpot = spot;
}

void Info(GameObject* go, InfoItem id, Spot spot) {
    auto* c = go->AddComponent<InfoItemTouchController>();
    c->infoItem = id;
    c->thisItemSpot = spot;
}

// Unlike the other kinds a pickup stores no spot, only its item id.
void Pickup(GameObject* go, PickupItem id) { go->AddComponent<PickupItemTouchController>()->pickupItem = id; }

// The opened look of a locked object: a child named NAME_Opened, hidden until the object opens.
GameObject* OpenedLook(GameObject* locked) { return MakeNode(locked->transform(), locked->name() + "_Opened", Vector3(0.0f)); }

// Expects opened to be a child made by OpenedLook and filled by the caller. Switching that one
// node off hides all the meshes below it. Only the opened look is touched here: the closed meshes
// stay as they are, so an opened look has to cover whatever part of the closed one should no
// longer be seen.
void Locked(GameObject* go, LockedItem id, Spot spot, GameObject* opened) {
    opened->SetActive(false);
    auto* c = go->AddComponent<LockedItemTouchController>();
    c->lockedItem = id;
    c->thisItemSpot = spot;
    c->_OpenedObj = opened;
}

// How a sheet lies: upright with its face to -Z, or turned by 90 degrees so that the face points
// up, as on a table.
enum class Lie { OnWall, Flat };

// The picture of a sheet of paper, when the build has made one.
constexpr const char* kPaperSprite = "Images/Stage/Paper";

// A sheet of paper: a sprite renderer (its own material carries the outline) of the given size.
// Without a paper picture the sprite has nothing to draw, so a flat paper-coloured quad shows it.
GameObject* Letter(Transform* room, const std::string& name, LetterNo id, Vector3 position, float yawDeg, Lie lie,
                   engine::Vector2 size = engine::Vector2(0.30f, 0.40f)) {
    GameObject* go = MakeNode(room, name, position, yawDeg);
    if (lie == Lie::Flat) Tilt(go, 90.0f);  // its face (-Z) turned up
    // The sheet's size is put in the scale, so everything on or below this node is measured in
    // sheets: 1.0 is the full width or height. Depth keeps a scale of 1 and stays in metres.
    go->transform()->localScale = Vector3(size.x, size.y, 1.0f);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Resources::Load<engine::Sprite>(kPaperSprite);
    if (!sprite->sprite) {
        sprite->color = colour::Paper;
        // A unit quad under the scaled root comes out at exactly the sheet's size, 0.30 by 0.40 by
        // default. Passing size here again would apply it twice.
        MakeMesh(go->transform(), name + "_Sheet", PrimitiveMesh::Quad, Vector3(0), Vector3(1.0f), colour::Paper);
    }
    // Also scaled by the root: the default sheet gets a box of 0.30 by 0.40 by 0.02. A flat sheet
    // placed 0.01 above a table top thus has the underside of its box right on the top.
    go->AddComponent<engine::BoxCollider>()->size = Vector3(1.0f, 1.0f, 0.02f);
    go->AddComponent<LetterTouchController>()->letterNo = id;
    return go;
}

// A keypad on an object's front face.
void Keypad(GameObject* go, Vector3 position) {
    Transform* t = go->transform();
    const std::string n = go->name();
    MakeBox(t, n + "_Keypad", position, Vector3(0.18f, 0.26f, 0.04f), colour::DarkSteel);
    // The pad is 0.04 deep, so its front lies 0.02 before its centre. The screen's centre at
    // -0.025 with a depth of 0.01 puts its back on that front and lets it stand out by 0.01.
    MakeBox(t, n + "_KeypadScreen", position + Vector3(0, 0.08f, -0.025f), Vector3(0.13f, 0.05f, 0.01f),
            colour::Ink, colour::KeyGlow);
}

// A board hung on a wall, with a few lines drawn on it.
void BoardLook(GameObject* go, Vector3 size, Color face, Color lines, int lineCount) {
    Transform* t = go->transform();
    const std::string n = go->name();
    // The frame is 0.06 wider and higher than the face, which leaves a rim of 0.03 all round. Its
    // depth is size.z, and the face and lines are set off from half of that depth so that each
    // layer shows in front of the one behind.
    MakeBox(t, n + "_Frame", Vector3(0), size + Vector3(0.06f, 0.06f, 0.0f), colour::DarkSteel);
    MakeBox(t, n + "_Face", Vector3(0, 0, -size.z * 0.5f - 0.005f), Vector3(size.x, size.y, 0.01f), face);
    for (int i = 0; i < lineCount; ++i) {
        // Spreads the lines from 0.35 of the height downwards in steps of 0.7 of the height
        // divided by the count. A height of 0.9 with 4 lines gives 0.315, 0.1575, 0 and -0.1575. A
        // count of zero never enters the loop, so nothing is divided by it.
        const float y = size.y * 0.35f - static_cast<float>(i) * size.y * 0.7f / static_cast<float>(lineCount);
        MakeBox(t, n + "_Line" + std::to_string(i + 1), Vector3(0, y, -size.z * 0.5f - 0.012f),
                Vector3(size.x * 0.75f, 0.025f, 0.005f), lines);
    }
}

// A table: top and four legs; returns the height of its top.
float Table(Transform* room, const std::string& name, Vector3 position, Vector3 size, Color colour) {
    GameObject* table = MakeNode(room, name, position);
    Transform* t = table->transform();
    // The top is 0.06 thick and centred 0.03 below size.y, so its upper face lies at size.y
    // exactly. The legs are 0.06 shorter than the table and end at its underside.
    MakeBox(t, name + "_Top", Vector3(0, size.y - 0.03f, 0), Vector3(size.x, 0.06f, size.z), colour);
    // Leg centres are 0.06 in from the edge; with legs 0.06 thick their outer sides stay 0.03
    // inside the top.
    const float lx = size.x * 0.5f - 0.06f;
    const float lz = size.z * 0.5f - 0.06f;
    int leg = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            MakeBox(t, name + "_Leg" + std::to_string(++leg), Vector3(sx * lx, (size.y - 0.06f) * 0.5f, sz * lz),
                    Vector3(0.06f, size.y - 0.06f, 0.06f), colour);
    // Measured from the table's own origin. Callers use it as a height in the room, which holds
    // because they all place their tables at y = 0.
    return size.y;
}

// ------------------------------------------------------------------ the rooms

void BuildCorridor(Transform* room) {
    constexpr Spot spot = Spot::No01;
    // A pipe run along the ceiling and a bench against the left wall.
    MakeMesh(room, "Corridor_Pipe", PrimitiveMesh::Cylinder, Vector3(-2.6f, 2.9f, 0),
             Vector3(0.18f, 3.4f, 0.18f), colour::Steel)->transform()->localRotation =
        engine::quat::Euler(90.0f, 0.0f, 0.0f);
    // The returned height, 0.45, is kept so that the note laid on the bench below follows if the
    // bench is made higher or lower.
    const float bench = Table(room, "Corridor_Bench", Vector3(-2.7f, 0, -0.4f), Vector3(0.6f, 0.45f, 1.6f), colour::Wood);

    // The root is the object's centre, so a thing standing on the floor has half its height as y:
    // 0.95 for 1.9. The yaw of 90 turns the front from the right wall towards the middle of the
    // room; things on the left wall use -90.
    GameObject* cabinet = Touchable(room, "Code_SupplyCabinet", Vector3(3.05f, 0.95f, 1.8f), 90.0f, Vector3(1.0f, 1.9f, 0.6f));
    MakeBox(cabinet->transform(), "Code_SupplyCabinet_Body", Vector3(0), Vector3(1.0f, 1.9f, 0.6f), colour::Olive);
    MakeBox(cabinet->transform(), "Code_SupplyCabinet_Seam", Vector3(0, 0, -0.305f), Vector3(0.02f, 1.8f, 0.01f), colour::DarkSteel);
    // The cabinet's front is at z = -0.30. A pad 0.04 deep centred at -0.32 starts right there and
    // stands out in full.
    Keypad(cabinet, Vector3(0.3f, 0.15f, -0.32f));
    NumberLock(cabinet, QuestionItem::Item02, spot);

    GameObject* plan = Touchable(room, "Info_FloorPlan", Vector3(-1.2f, 1.55f, kWall), 0.0f, Vector3(1.4f, 0.9f, 0.06f));
    BoardLook(plan, Vector3(1.4f, 0.9f, 0.04f), colour::Board, colour::Ink, 4);
    Info(plan, InfoItem::Item01, spot);

    GameObject* duty = Touchable(room, "Info_DutyBoard", Vector3(1.0f, 1.55f, kWall), 0.0f, Vector3(1.0f, 0.8f, 0.06f));
    BoardLook(duty, Vector3(1.0f, 0.8f, 0.04f), colour::Chalk, colour::Paper, 5);
    Info(duty, InfoItem::Item02, spot);

    Letter(room, "Letter_LockdownNotice", LetterNo::No1, Vector3(-kWall, 1.5f, 1.2f), -90.0f, Lie::OnWall);
    Letter(room, "Letter_DayCrewNote", LetterNo::No2, Vector3(-2.7f, bench + 0.01f, 0.0f), 0.0f, Lie::Flat,
           engine::Vector2(0.25f, 0.32f));
}

void BuildBigFan(Transform* room) {
    constexpr Spot spot = Spot::No02;
    GameObject* grille = Touchable(room, "Lock_FanGrille", Vector3(0, 1.6f, 3.3f), 0.0f, Vector3(2.4f, 2.4f, 0.4f));
    Transform* g = grille->transform();
    // The cylinder is flattened along its own y, so a quarter turn about x sets the disc upright
    // with its flat side to the player.
    MakeMesh(g, "Lock_FanGrille_Housing", PrimitiveMesh::Cylinder, Vector3(0, 0, 0.1f), Vector3(2.4f, 0.15f, 2.4f),
             colour::DarkSteel)->transform()->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    // Seven bars 0.3 apart, from -0.9 to 0.9, so the row is centred on the grille. The swung bars
    // below repeat these numbers and should change with them.
    for (int i = 0; i < 7; ++i)
        MakeBox(g, "Lock_FanGrille_Bar" + std::to_string(i + 1), Vector3(-0.9f + 0.3f * static_cast<float>(i), 0, -0.08f),
                Vector3(0.05f, 2.0f, 0.05f), colour::Steel);
    MakeBox(g, "Lock_FanGrille_Bolt", Vector3(1.0f, 0, -0.1f), Vector3(0.12f, 0.12f, 0.06f), colour::Brass);
    GameObject* open = OpenedLook(grille);
    // The grille swung aside on its hinge, the dark duct behind it showing.
    MakeMesh(open->transform(), "Lock_FanGrille_Duct", PrimitiveMesh::Cylinder, Vector3(0, 0, -0.12f),
             Vector3(2.0f, 0.02f, 2.0f), colour::Ink)->transform()->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    // This node is the middle of the swung grille, not its hinge, since the bars run from -0.9 to
    // 0.9 around it. At -80 degrees the row points almost straight at the player: one end comes to
    // about z = -0.01, by the closed grille's plane, and the other to about -1.79.
    GameObject* swung = MakeNode(open->transform(), "Lock_FanGrille_Swung", Vector3(-1.2f, 0, -0.9f), -80.0f);
    for (int i = 0; i < 7; ++i)
        MakeBox(swung->transform(), "Lock_FanGrille_SwungBar" + std::to_string(i + 1),
                Vector3(-0.9f + 0.3f * static_cast<float>(i), 0, 0), Vector3(0.05f, 2.0f, 0.05f), colour::Steel);
    Locked(grille, LockedItem::Item01, spot, open);

    GameObject* plate = Touchable(room, "Info_FanPlate", Vector3(kWall, 1.3f, 1.0f), 90.0f, Vector3(0.5f, 0.3f, 0.04f));
    MakeBox(plate->transform(), "Info_FanPlate_Plate", Vector3(0), Vector3(0.5f, 0.3f, 0.02f), colour::Brass);
    // The digits are four plain ink boxes, 0.1 apart from -0.15 to 0.15. They carry no figures, so
    // the number cannot be read from the look itself.
    for (int i = 0; i < 4; ++i)
        MakeBox(plate->transform(), "Info_FanPlate_Digit" + std::to_string(i + 1),
                Vector3(-0.15f + 0.1f * static_cast<float>(i), 0, -0.015f), Vector3(0.05f, 0.1f, 0.005f), colour::Ink);
    Info(plate, InfoItem::Item03, spot);

    Letter(room, "Letter_VentilationLog", LetterNo::No3, Vector3(-kWall, 1.4f, 0.8f), -90.0f, Lie::OnWall);
}

void BuildBedroom(Transform* room) {
    constexpr Spot spot = Spot::No03;
    GameObject* bed = MakeNode(room, "Bedroom_Bed", Vector3(-2.5f, 0, 1.2f));
    MakeBox(bed->transform(), "Bedroom_BedFrame", Vector3(0, 0.2f, 0), Vector3(1.0f, 0.4f, 2.0f), colour::Steel);
    // The mattress reaches from 0.40, the top of the frame, to 0.54. The pillow starts at 0.53 and
    // so sinks in by 0.01.
    MakeBox(bed->transform(), "Bedroom_Mattress", Vector3(0, 0.47f, 0), Vector3(0.95f, 0.14f, 1.95f), colour::Fabric);
    MakeBox(bed->transform(), "Bedroom_Pillow", Vector3(0, 0.58f, 0.7f), Vector3(0.6f, 0.1f, 0.35f), colour::Paper);
    MakeBox(room, "Bedroom_Nightstand", Vector3(1.3f, 0.3f, 3.1f), Vector3(0.5f, 0.6f, 0.45f), colour::Wood);
    const float desk = Table(room, "Bedroom_Desk", Vector3(2.8f, 0, -0.5f), Vector3(0.7f, 0.75f, 1.2f), colour::Wood);

    GameObject* locker = Touchable(room, "Code_Footlocker", Vector3(-0.9f, 0.3f, 3.0f), 0.0f, Vector3(1.0f, 0.6f, 0.55f));
    MakeBox(locker->transform(), "Code_Footlocker_Body", Vector3(0), Vector3(1.0f, 0.6f, 0.55f), colour::Olive);
    MakeBox(locker->transform(), "Code_Footlocker_Lid", Vector3(0, 0.31f, 0), Vector3(1.02f, 0.04f, 0.57f), colour::DarkSteel);
    Keypad(locker, Vector3(0.0f, 0.05f, -0.29f));
    NumberLock(locker, QuestionItem::Item01, spot);

    // The nightstand's top is at 0.6, and a box 0.2 high centred at 0.7 starts right on it. Moving
    // or resizing the nightstand means changing these numbers too.
    GameObject* clock = Touchable(room, "Info_AlarmClock", Vector3(1.3f, 0.7f, 3.1f), 0.0f, Vector3(0.28f, 0.2f, 0.14f));
    MakeBox(clock->transform(), "Info_AlarmClock_Case", Vector3(0), Vector3(0.26f, 0.16f, 0.12f), colour::Red);
    MakeBox(clock->transform(), "Info_AlarmClock_Face", Vector3(0, 0, -0.065f), Vector3(0.2f, 0.1f, 0.01f), colour::Ink,
            colour::AlarmGlow);
    Info(clock, InfoItem::Item04, spot);

    // The 0.55 is the mattress top of 0.54 plus the usual 0.01. It is written out, as the bed is
    // not made by Table and returns no height. At z = 1.5 the note ends at 1.64, short of the
    // pillow, which starts at 1.725.
    Letter(room, "Letter_BunkNote", LetterNo::No4, Vector3(-2.5f, 0.55f, 1.5f), 0.0f, Lie::Flat, engine::Vector2(0.22f, 0.28f));
    Letter(room, "Letter_RinaDiary", LetterNo::No5, Vector3(2.8f, desk + 0.01f, -0.5f), 90.0f, Lie::Flat);
}

void BuildPowerHouse(Transform* room) {
    constexpr Spot spot = Spot::No04;
    const float bench = Table(room, "PowerHouse_Workbench", Vector3(1.6f, 0, 2.4f), Vector3(1.6f, 0.8f, 0.8f), colour::Wood);

    // The box is 0.2 deep, so at plain kWall its back would pass through the wall. The extra 0.05
    // puts its centre 0.11 from the wall and leaves 0.01 free behind it.
    GameObject* fuseBox = Touchable(room, "Lock_FuseBox", Vector3(kWall - 0.05f, 1.4f, 0.8f), 90.0f, Vector3(0.7f, 0.9f, 0.2f));
    Transform* f = fuseBox->transform();
    MakeBox(f, "Lock_FuseBox_Case", Vector3(0), Vector3(0.7f, 0.9f, 0.2f), colour::Steel);
    MakeBox(f, "Lock_FuseBox_Socket", Vector3(0, 0.1f, -0.105f), Vector3(0.12f, 0.3f, 0.01f), colour::Ink);
    MakeMesh(f, "Lock_FuseBox_Lamp", PrimitiveMesh::Sphere, Vector3(0.22f, 0.32f, -0.11f), Vector3(0.08f), colour::DarkSteel);
    GameObject* open = OpenedLook(fuseBox);
    MakeMesh(open->transform(), "Lock_FuseBox_Fuse", PrimitiveMesh::Cylinder, Vector3(0, 0.1f, -0.13f),
             Vector3(0.06f, 0.12f, 0.06f), colour::Brass);
    // Slightly larger than the dark lamp and a little further forward, so it covers that lamp,
    // which stays in place. With the same size and position the two surfaces would coincide and
    // flicker.
    MakeMesh(open->transform(), "Lock_FuseBox_LampLit", PrimitiveMesh::Sphere, Vector3(0.22f, 0.32f, -0.115f),
             Vector3(0.085f), Color(0.3f, 1.0f, 0.4f), Color(0.2f, 0.9f, 0.3f));
    Locked(fuseBox, LockedItem::Item02, spot, open);

    GameObject* generator = Touchable(room, "Info_Generator", Vector3(-1.7f, 0.7f, 2.8f), 0.0f, Vector3(1.6f, 1.4f, 1.0f));
    Transform* gen = generator->transform();
    MakeBox(gen, "Info_Generator_Body", Vector3(0), Vector3(1.6f, 1.4f, 1.0f), Color(0.55f, 0.30f, 0.14f));
    MakeMesh(gen, "Info_Generator_Flywheel", PrimitiveMesh::Cylinder, Vector3(0.85f, 0, 0), Vector3(0.9f, 0.08f, 0.9f),
             colour::DarkSteel)->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 90.0f);
    MakeBox(gen, "Info_Generator_Gauge", Vector3(-0.4f, 0.3f, -0.51f), Vector3(0.3f, 0.3f, 0.01f), colour::Paper);
    Info(generator, InfoItem::Item05, spot);

    GameObject* wrench = Touchable(room, "Pickup_Wrench", Vector3(2.0f, bench + 0.03f, 2.4f), 30.0f, Vector3(0.45f, 0.08f, 0.14f));
    MakeBox(wrench->transform(), "Pickup_Wrench_Handle", Vector3(0), Vector3(0.36f, 0.03f, 0.05f), colour::Steel);
    MakeBox(wrench->transform(), "Pickup_Wrench_Head", Vector3(0.2f, 0, 0), Vector3(0.07f, 0.035f, 0.12f), colour::Steel);
    Pickup(wrench, PickupItem::Item01);

    Letter(room, "Letter_PowerLog", LetterNo::No6, Vector3(1.1f, bench + 0.01f, 2.3f), 0.0f, Lie::Flat);
    Letter(room, "Letter_SafetyNotice", LetterNo::No7, Vector3(-kWall, 1.5f, 0.5f), -90.0f, Lie::OnWall);
}

void BuildMonitoringRoom(Transform* room) {
    constexpr Spot spot = Spot::No05;
    // The desk height carries the console and one notice. The console's left end is at x = -0.4
    // and the notice's right edge at -0.65, so their colliders do not overlap.
    const float desk = Table(room, "Monitoring_Desk", Vector3(0, 0, 2.3f), Vector3(2.4f, 0.8f, 0.9f), colour::DarkSteel);
    Table(room, "Monitoring_SideDesk", Vector3(2.7f, 0, 0.8f), Vector3(0.8f, 0.75f, 1.4f), colour::DarkSteel);

    GameObject* console = Touchable(room, "Code_Console", Vector3(0.3f, desk + 0.1f, 2.2f), 0.0f, Vector3(1.4f, 0.2f, 0.6f));
    Transform* c = console->transform();
    MakeBox(c, "Code_Console_Deck", Vector3(0), Vector3(1.4f, 0.12f, 0.6f), colour::Steel);
    // Eight keys from x = -0.55 to 0.15. The last one ends at 0.185 and the display begins at
    // 0.275, so a ninth key at this spacing would run into it.
    for (int i = 0; i < 8; ++i)
        MakeBox(c, "Code_Console_Key" + std::to_string(i + 1), Vector3(-0.55f + 0.1f * static_cast<float>(i), 0.07f, -0.1f),
                Vector3(0.07f, 0.03f, 0.07f), colour::Paper);
    MakeBox(c, "Code_Console_Display", Vector3(0.45f, 0.07f, 0.1f), Vector3(0.35f, 0.02f, 0.2f), colour::Ink, colour::KeyGlow);
    NumberLock(console, QuestionItem::Item03, spot);

    GameObject* wall = Touchable(room, "Info_CameraWall", Vector3(0, 2.1f, kWall), 0.0f, Vector3(3.0f, 1.3f, 0.1f));
    MakeBox(wall->transform(), "Info_CameraWall_Rack", Vector3(0), Vector3(3.0f, 1.3f, 0.08f), colour::Ink);
    // Screens are numbered from 1, left to right and top row first: row 1, col 0 is Screen4. With
    // centres 1.0 and 0.6 apart and a size of 0.9 by 0.5, a gap of 0.1 shows the rack between
    // neighbours.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            MakeBox(wall->transform(), "Info_CameraWall_Screen" + std::to_string(row * 3 + col + 1),
                    Vector3(-1.0f + 1.0f * static_cast<float>(col), 0.3f - 0.6f * static_cast<float>(row), -0.045f),
                    Vector3(0.9f, 0.5f, 0.01f), Color(0.1f, 0.2f, 0.22f), colour::ScreenGlow);
    Info(wall, InfoItem::Item06, spot);

    Letter(room, "Letter_ConsoleNotice", LetterNo::No8, Vector3(-0.8f, desk + 0.01f, 2.1f), 0.0f, Lie::Flat);
    // The 0.76 is the side desk's height of 0.75 plus 0.01. That table's returned height is not
    // kept, so both numbers have to be changed together.
    Letter(room, "Letter_NightNotes", LetterNo::No9, Vector3(2.7f, 0.76f, 0.8f), 90.0f, Lie::Flat);
}

void BuildTubeReactor(Transform* room) {
    constexpr Spot spot = Spot::No06;
    // One collider spans all four tubes and the gaps between them, so they count as a single
    // object. The outer tubes are centred at -1.8 and 1.8, inside the box's 2.2 on either side.
    GameObject* hall = Touchable(room, "Info_TubeHall", Vector3(0, 1.5f, 2.8f), 0.0f, Vector3(4.4f, 3.0f, 0.8f));
    for (int i = 0; i < 4; ++i) {
        // Gives the tubes the letters A to D. The letter is made a string first, because adding
        // the number 'A' + i to a literal would move a pointer instead of joining text.
        const std::string n = "Info_TubeHall_Tube" + std::string(1, static_cast<char>('A' + i));
        MakeMesh(hall->transform(), n, PrimitiveMesh::Cylinder, Vector3(-1.8f + 1.2f * static_cast<float>(i), 0, 0),
                 Vector3(0.6f, 1.5f, 0.6f), Color(0.4f, 0.6f, 0.45f), colour::TubeGlow);
    }
    Info(hall, InfoItem::Item07, spot);

    GameObject* valve = Touchable(room, "Lock_CoolantValve", Vector3(2.6f, 1.0f, 0.6f), 90.0f, Vector3(0.6f, 0.6f, 0.5f));
    Transform* v = valve->transform();
    MakeMesh(v, "Lock_CoolantValve_Pipe", PrimitiveMesh::Cylinder, Vector3(0, 0, 0.1f), Vector3(0.3f, 1.2f, 0.3f),
             colour::Steel)->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 90.0f);
    MakeMesh(v, "Lock_CoolantValve_Stem", PrimitiveMesh::Cylinder, Vector3(0, 0, -0.15f), Vector3(0.05f, 0.15f, 0.05f),
             colour::Brass)->transform()->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    GameObject* open = OpenedLook(valve);
    // Here the opened look covers nothing: it only adds the wheel at the front end of the bare
    // stem, turned so that its flat side faces the player.
    MakeMesh(open->transform(), "Lock_CoolantValve_Handwheel", PrimitiveMesh::Cylinder, Vector3(0, 0, -0.3f),
             Vector3(0.45f, 0.03f, 0.45f), colour::Red)->transform()->localRotation = engine::quat::Euler(90.0f, 0.0f, 0.0f);
    Locked(valve, LockedItem::Item03, spot, open);

    const float table = Table(room, "TubeReactor_Table", Vector3(-2.2f, 0, -0.6f), Vector3(0.9f, 0.8f, 0.6f), colour::Steel);
    Letter(room, "Letter_SafetyCard", LetterNo::No10, Vector3(-kWall, 1.4f, 1.0f), -90.0f, Lie::OnWall,
           engine::Vector2(0.24f, 0.3f));
    Letter(room, "Letter_Checklist", LetterNo::No11, Vector3(-2.2f, table + 0.01f, -0.6f), -90.0f, Lie::Flat);
}

void BuildKeeperRoom(Transform* room) {
    constexpr Spot spot = Spot::No07;
    const float desk = Table(room, "KeeperRoom_Desk", Vector3(-1.2f, 0, 2.6f), Vector3(1.8f, 0.8f, 0.8f), colour::Wood);

    GameObject* locker = Touchable(room, "Lock_KeeperLocker", Vector3(2.95f, 1.0f, 1.8f), 90.0f, Vector3(0.8f, 2.0f, 0.6f));
    Transform* l = locker->transform();
    MakeBox(l, "Lock_KeeperLocker_Body", Vector3(0), Vector3(0.8f, 2.0f, 0.6f), colour::Steel);
    MakeBox(l, "Lock_KeeperLocker_Door", Vector3(0, 0, -0.305f), Vector3(0.74f, 1.9f, 0.01f), Color(0.48f, 0.52f, 0.58f));
    MakeBox(l, "Lock_KeeperLocker_Lock", Vector3(0.28f, 0.1f, -0.32f), Vector3(0.06f, 0.1f, 0.03f), colour::Brass);
    GameObject* open = OpenedLook(locker);
    // The dark inside over the closed door, and the door standing open on its hinge.
    MakeBox(open->transform(), "Lock_KeeperLocker_Inside", Vector3(0, 0, -0.315f), Vector3(0.74f, 1.9f, 0.005f), colour::Ink);
    MakeBox(open->transform(), "Lock_KeeperLocker_Shelf", Vector3(0, 0.3f, -0.32f), Vector3(0.7f, 0.03f, 0.01f), colour::Steel);
    // The node stands on the hinge, the door's left edge at x = -0.37, and the panel is moved 0.37
    // to the side so that its edge meets it. The yaw then swings the door about that edge and not
    // its middle: at 110 degrees the free edge comes out to about x = -0.62, z = -1.0.
    GameObject* door = MakeNode(open->transform(), "Lock_KeeperLocker_OpenDoor", Vector3(-0.37f, 0, -0.31f), 110.0f);
    MakeBox(door->transform(), "Lock_KeeperLocker_OpenDoorPanel", Vector3(0.37f, 0, 0), Vector3(0.74f, 1.9f, 0.02f),
            Color(0.48f, 0.52f, 0.58f));
    Locked(locker, LockedItem::Item04, spot, open);

    GameObject* keys = Touchable(room, "Info_KeyBoard", Vector3(1.0f, 1.6f, kWall), 0.0f, Vector3(0.8f, 0.6f, 0.08f));
    MakeBox(keys->transform(), "Info_KeyBoard_Board", Vector3(0), Vector3(0.8f, 0.6f, 0.04f), colour::Wood);
    // Keys hang in a zigzag: x goes from -0.3 to 0.3 in steps of 0.12, while even i takes y = 0.1
    // and odd i takes -0.1.
    for (int i = 0; i < 6; ++i)
        MakeBox(keys->transform(), "Info_KeyBoard_Key" + std::to_string(i + 1),
                Vector3(-0.3f + 0.12f * static_cast<float>(i), 0.1f - 0.2f * static_cast<float>(i % 2), -0.04f),
                Vector3(0.03f, 0.1f, 0.01f), colour::Brass);
    Info(keys, InfoItem::Item08, spot);

    GameObject* photo = Touchable(room, "Info_PhotoFrame", Vector3(-1.8f, desk + 0.15f, 2.8f), -10.0f, Vector3(0.26f, 0.32f, 0.06f));
    MakeBox(photo->transform(), "Info_PhotoFrame_Frame", Vector3(0), Vector3(0.26f, 0.32f, 0.03f), colour::Brass);
    MakeBox(photo->transform(), "Info_PhotoFrame_Photo", Vector3(0, 0, -0.017f), Vector3(0.2f, 0.26f, 0.005f),
            Color(0.55f, 0.62f, 0.70f));
    // Tilting the root takes the collider and both meshes along, so the touch area still fits the
    // frame.
    Tilt(photo, -12.0f);
    Info(photo, InfoItem::Item09, spot);

    GameObject* fuse = Touchable(room, "Pickup_Fuse", Vector3(-0.6f, desk + 0.04f, 2.5f), 20.0f, Vector3(0.2f, 0.08f, 0.08f));
    // The quarter turn about z lays the cylinder along x, the long side of the collider, which
    // rests on the desk: centre 0.04 above it, height 0.08.
    MakeMesh(fuse->transform(), "Pickup_Fuse_Body", PrimitiveMesh::Cylinder, Vector3(0), Vector3(0.06f, 0.08f, 0.06f),
             Color(0.85f, 0.85f, 0.75f))->transform()->localRotation = engine::quat::Euler(0.0f, 0.0f, 90.0f);
    Pickup(fuse, PickupItem::Item02);

    Letter(room, "Letter_KeeperDiary", LetterNo::No12, Vector3(-1.2f, desk + 0.01f, 2.45f), 0.0f, Lie::Flat);
    Letter(room, "Letter_MioCard", LetterNo::No13, Vector3(-kWall, 1.5f, 0.2f), -90.0f, Lie::OnWall,
           engine::Vector2(0.2f, 0.15f));
}

void BuildExitDoor(Transform* room) {
    constexpr Spot spot = Spot::No08;
    // The box is moved 0.4 to the right so that it takes in the keypad beside the door. It covers
    // x from -0.9, the leaf's left edge, to 1.7, while the pad lies between 1.16 and 1.34. Centred
    // on the leaf at this width it would end at 1.3 and cut through the pad.
    GameObject* door = Touchable(room, "Door_Exit", Vector3(0, 1.2f, kRoomHalfWidth - 0.1f), 0.0f, Vector3(2.6f, 2.4f, 0.2f),
                                 Vector3(0.4f, 0, 0));
    Transform* d = door->transform();
    MakeBox(d, "Door_Exit_Leaf", Vector3(0), Vector3(1.8f, 2.4f, 0.15f), colour::DarkSteel);
    MakeBox(d, "Door_Exit_Stripe", Vector3(0, -0.6f, -0.08f), Vector3(1.8f, 0.15f, 0.01f), Color(0.85f, 0.65f, 0.1f));
    MakeBox(d, "Door_Exit_Sign", Vector3(0, 1.4f, -0.02f), Vector3(0.6f, 0.2f, 0.04f), Color(0.1f, 0.5f, 0.2f),
            Color(0.1f, 0.8f, 0.3f));
    Keypad(door, Vector3(1.25f, 0.1f, -0.05f));
    NumberLock(door, QuestionItem::Item04, spot);

    // Reaches to x = -1.45, well clear of the door's box, which begins at -0.9, so a touch meets
    // just one of them.
    GameObject* panel = Touchable(room, "Info_ExitPanel", Vector3(-1.7f, 1.4f, kWall), 0.0f, Vector3(0.5f, 0.7f, 0.06f));
    BoardLook(panel, Vector3(0.5f, 0.7f, 0.04f), colour::Board, colour::Red, 3);
    Info(panel, InfoItem::Item10, spot);

    Letter(room, "Letter_DoorScrawl", LetterNo::No14, Vector3(-kWall, 1.1f, 1.5f), -90.0f, Lie::OnWall,
           engine::Vector2(0.35f, 0.25f));
}

}  // namespace

// Call once for each room: the builders do not look for objects made earlier, so a second call
// would add a second set. There is no default case, and a value outside the eight spots builds
// nothing.
void BuildSpotObjects(Spot spot, Transform* room) {
    switch (spot) {
        case Spot::No01: return BuildCorridor(room);
        case Spot::No02: return BuildBigFan(room);
        case Spot::No03: return BuildBedroom(room);
        case Spot::No04: return BuildPowerHouse(room);
        case Spot::No05: return BuildMonitoringRoom(room);
        case Spot::No06: return BuildTubeReactor(room);
        case Spot::No07: return BuildKeeperRoom(room);
        case Spot::No08: return BuildExitDoor(room);
    }
}

}  // namespace Quenhollow::content::stage
