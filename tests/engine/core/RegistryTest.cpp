/*
 * Checks the Registry on its own, as the table of scenes, templates, layers and startup routines.
 * Scenes and templates are stored as callables, so the tests call what a lookup returns to learn
 * which entry it was. A lookup gives a null pointer, or -1 for a layer's number, when nothing
 * matches.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"

namespace {

using engine::Layers;
using engine::Registry;

// The registry is a plain table: no runtime needed.

TEST(RegistryTest, ScenesAndTemplatesAreFoundByTheirExactNameAndListedInOrder) {
    Registry registry;
    std::string built;
    registry.AddScene("Title", [&] { built = "Title"; });
    registry.AddScene("Clear", [] {});
    registry.AddTemplate("Prefabs/B", [] { return nullptr; });
    registry.AddTemplate("Prefabs/A", [] { return nullptr; });
    ASSERT_NE(registry.FindScene("Title"), nullptr);
    (*registry.FindScene("Title"))();
    EXPECT_EQ(built, "Title");
    // Letter case counts in a name.
    EXPECT_EQ(registry.FindScene("title"), nullptr);
    EXPECT_EQ(registry.FindScene("Prefabs/A"), nullptr);  // templates are not scenes
    EXPECT_NE(registry.FindTemplate("Prefabs/A"), nullptr);
    EXPECT_EQ(registry.FindTemplate("Prefabs/C"), nullptr);
    // The lists are sorted by name, not by time of adding: Title went in before Clear, and B
    // before A.
    EXPECT_EQ(registry.SceneNames(), (std::vector<std::string>{"Clear", "Title"}));
    EXPECT_EQ(registry.TemplatePaths(), (std::vector<std::string>{"Prefabs/A", "Prefabs/B"}));
}

TEST(RegistryTest, ALaterEntryOfOneNameReplacesTheEarlierOne) {
    Registry registry;
    std::string built;
    registry.AddScene("Stage", [&] { built = "first"; });
    registry.AddScene("Stage", [&] { built = "second"; });
    (*registry.FindScene("Stage"))();
    EXPECT_EQ(built, "second");
    EXPECT_EQ(registry.SceneNames().size(), 1u);

    registry.AddLayer(3, "Glow");
    registry.AddLayer(3, "Outline");
    EXPECT_EQ(*registry.LayerName(3), "Outline");
    // Renaming a layer drops its old name from the lookup too, so the number does not answer to
    // both.
    EXPECT_EQ(registry.FindLayer("Glow"), -1);
    EXPECT_EQ(registry.FindLayer("Outline"), 3);
}

TEST(RegistryTest, StartUpRoutinesAreAllKeptInTheOrderGiven) {
    Registry registry;
    std::string order;
    registry.AddStartupRoutine([&] { order += "1"; });
    registry.AddStartupRoutine([&] { order += "2"; });
    for (const auto& routine : registry.startupRoutines()) routine();
    // Unlike scenes and layers, routines do not replace one another; each one appends its digit,
    // so the text shows both the count and the order.
    EXPECT_EQ(order, "12");
}

TEST(RegistryTest, TheGameCannotNameALayerTheEngineNamesOrOneOutsideTheMaskAndTheErrorSaysWhich) {
    Registry registry;
    // The four layers the engine names come first, then the numbers just outside each end of the
    // range, which runs from 0 to Layers::Count - 1.
    for (int layer : {Layers::Default, Layers::TransparentFX, Layers::IgnoreRaycast, Layers::UI, -1, Layers::Count}) {
        try {
            registry.AddLayer(layer, "Mine");
            ADD_FAILURE() << "layer " << layer << " was named";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Layer " + std::to_string(layer) + " (\"Mine\") is not free for the game to name");
        }
        // A refused call must leave no trace. The result is null even for the engine's own layers,
        // so the registry does not hold their names.
        EXPECT_EQ(registry.LayerName(layer), nullptr) << layer;
    }
    EXPECT_EQ(registry.FindLayer("Mine"), -1);
    // The highest number inside the range is still free for the game.
    EXPECT_NO_THROW(registry.AddLayer(Layers::Count - 1, "Last"));
}

}  // namespace
