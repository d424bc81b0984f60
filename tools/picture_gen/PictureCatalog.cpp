/*
 * Ties image paths to drawing functions through one constant table, which lookup, listing and
 * rendering all read. Rendering looks the path up first, then makes a square canvas, lays the tile
 * and lets the drawing paint over it. The program's main function looks up every requested path
 * before it renders the first one.
 */
#include "PictureCatalog.h"

#include "PictureStyle.h"
#include "Pictures.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace picture_gen {

namespace {

using Entry = std::pair<std::string_view, PictureCatalog::Draw>;

// The size is fixed by hand: a row too many does not compile, but a row too few leaves an entry
// with a null function that Paths would still list.
constexpr std::array<Entry, 22> kEntries{{
    {"Images/Items/Wrench", pictures::Wrench},
    {"Images/Items/Fuse", pictures::Fuse},
    {"Images/Items/LockerKey", pictures::LockerKey},
    {"Images/Items/ValveHandle", pictures::ValveHandle},
    {"Images/Locks/Footlocker", pictures::Footlocker},
    {"Images/Locks/SupplyCabinet", pictures::SupplyCabinet},
    {"Images/Locks/Console", pictures::Console},
    {"Images/Locks/ExitDoor", pictures::ExitDoor},
    {"Images/Locks/FanGrille", pictures::FanGrille},
    {"Images/Locks/FuseBox", pictures::FuseBox},
    {"Images/Locks/CoolantValve", pictures::CoolantValve},
    {"Images/Locks/KeeperLocker", pictures::KeeperLocker},
    {"Images/Info/FloorPlan", pictures::FloorPlan},
    {"Images/Info/DutyBoard", pictures::DutyBoard},
    {"Images/Info/FanPlate", pictures::FanPlate},
    {"Images/Info/AlarmClock", pictures::AlarmClock},
    {"Images/Info/Generator", pictures::Generator},
    {"Images/Info/CameraWall", pictures::CameraWall},
    {"Images/Info/TubeHall", pictures::TubeHall},
    {"Images/Info/KeyBoard", pictures::KeyBoard},
    {"Images/Info/PhotoFrame", pictures::PhotoFrame},
    {"Images/Info/ExitPanel", pictures::ExitPanel},
}};

}  // namespace

PictureCatalog::Draw PictureCatalog::Find(std::string_view imagePath) {
    for (const Entry& entry : kEntries) {
        if (entry.first == imagePath) {
            return entry.second;
        }
    }
    return nullptr;
}

// The views point at string literals in the table, so they stay valid after the returned vector is
// gone.
std::vector<std::string_view> PictureCatalog::Paths() {
    std::vector<std::string_view> paths;
    for (const Entry& entry : kEntries) {
        paths.push_back(entry.first);
    }
    return paths;
}

Canvas PictureCatalog::Render(std::string_view imagePath) {
    const Draw draw = Find(imagePath);
    if (draw == nullptr) {
        throw std::runtime_error("no drawing for \"" + std::string(imagePath) + "\"");
    }
    Canvas canvas(style::kPictureSize, style::kPictureSize);
    // The tile must come before the drawing, since it fills the whole square and would cover the
    // icon.
    style::DrawTile(canvas);
    draw(canvas);
    return canvas;
}

}  // namespace picture_gen
