/*
 * Ties the JSON keys of a room file to the members of the three room records. Each Fields() builds
 * its table on the first call and hands out the same constant table afterwards, so reading many
 * objects costs one setup. All three tables refuse unknown keys, which means a member added to a
 * record also needs its Field line here, or files that use the new key are rejected.
 */
#include "game/content/stage/RoomRecords.h"

namespace Quenhollow::content::stage {

using engine::json::FieldTable;

const FieldTable<RoomMarkerRecord>& RoomMarkerRecord::Fields() {
    static const auto table = FieldTable<RoomMarkerRecord>{}
                                  .Field("position", &RoomMarkerRecord::position)
                                  .Field("yaw", &RoomMarkerRecord::yaw)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

// The size, color, accent, glow and count members are optionals, so a missing key stays distinct
// from a given value: no "count" is not the same as a count of 0. The other members fall back to
// the defaults in the struct.
const FieldTable<RoomObjectRecord>& RoomObjectRecord::Fields() {
    static const auto table = FieldTable<RoomObjectRecord>{}
                                  .Field("name", &RoomObjectRecord::name)
                                  .Field("look", &RoomObjectRecord::look)
                                  .Field("position", &RoomObjectRecord::position)
                                  .Field("rotation", &RoomObjectRecord::rotation)
                                  .Field("scale", &RoomObjectRecord::scale)
                                  .Field("size", &RoomObjectRecord::size)
                                  .Field("color", &RoomObjectRecord::color)
                                  .Field("accent", &RoomObjectRecord::accent)
                                  .Field("glow", &RoomObjectRecord::glow)
                                  .Field("count", &RoomObjectRecord::count)
                                  .Field("parent", &RoomObjectRecord::parent)
                                  .Field("hidden", &RoomObjectRecord::hidden)
                                  .Field("components", &RoomObjectRecord::components)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

// Since objects are kept as raw values, a misspelt key inside one is not caught by this table but
// later, when that object is read through RoomObjectRecord's.
const FieldTable<RoomFileRecord>& RoomFileRecord::Fields() {
    static const auto table = FieldTable<RoomFileRecord>{}
                                  .Field("marker", &RoomFileRecord::marker)
                                  .Field("objects", &RoomFileRecord::objects)
                                  .RefuseUnknownKeys()
                                  .RefuseCaseTwins();
    return table;
}

}  // namespace Quenhollow::content::stage
