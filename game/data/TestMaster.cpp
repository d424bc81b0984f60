/*
 * Describes three nested record types to the JSON reader, one table for each. A TestMaster holds a
 * list of TestPack, and each of those holds a list of TestPackInPack, so a change to an inner
 * table also affects how the outer record is read.
 */
#include "game/data/TestMaster.h"

namespace Quenhollow {

const engine::json::FieldTable<TestPackInPack>& TestPackInPack::Fields() {
    using R = TestPackInPack;
    // The keys of the two inner types are lower case, unlike those of TestMaster; key and member
    // are spelled alike.
    static const auto table =
        engine::json::FieldTable<R>{}.Field("image_file", &R::image_file).Field("emojis", &R::emojis);
    return table;
}

const engine::json::FieldTable<TestPack>& TestPack::Fields() {
    using R = TestPack;
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("identifier", &R::identifier)
                                  .Field("name", &R::name)
                                  .Field("packinpacks", &R::packinpacks);
    return table;
}

const engine::json::FieldTable<TestMaster>& TestMaster::Fields() {
    using R = TestMaster;
    // In &R::TestPack below, the name means the member of TestMaster, not the class TestPack.
    static const auto table = engine::json::FieldTable<R>{}
                                  .Field("Id", &R::Id)
                                  .Field("Description", &R::Description)
                                  .Field("UsePoint", &R::UsePoint)
                                  .Field("ImagePath", &R::ImagePath)
                                  .Field("AnswerMessage", &R::AnswerMessage)
                                  .Field("UnlockedMessage", &R::UnlockedMessage)
                                  .Field("UnlockedScenario", &R::UnlockedScenario)
                                  .Field("TestPack", &R::TestPack);
    return table;
}

}  // namespace Quenhollow
