/*
 * Checks that Layers turns names into numbers and back, both for layers the engine names and for
 * one the game adds to the live runtime's registry. An unknown name gives -1.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Layers;

class LayersTest : public qhtest::TestWorld {};

TEST_F(LayersTest, TheEnginesOwnNamesAndTheGamesNamesBothResolve) {
    runtime->registry().AddLayer(3, "Glow");
    struct Case {
        std::string_view name;
        int layer;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"Ignore Raycast", 2}, Case{"UI", 5}, Case{"Glow", 3}, Case{"Nothing", -1}}) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
        // "Nothing" resolves to -1, which has no name to turn back into.
        if (c.layer >= 0) {
            EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(Layers::LayerToName(4), "");  // nobody named it
}

}  // namespace
