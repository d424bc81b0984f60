/*
 * Loads text, sprites and templates by path and checks what is found, what is refused and in what
 * state a template's instances wake. Text and sprites come from real files that the fixture writes
 * below two roots, and Resources searches those roots in the order given to SetRoots. Templates
 * come from builders registered in code, and Instantiate runs such a builder to its end before the
 * components it made wake.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Resources;
using engine::Sprite;
using engine::Template;
using engine::TextAsset;
using engine::Vector3;

// Two resource roots of its own in the test's data folder, searched first then second.
class ResourcesTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        first = dataDir / "first";
        second = dataDir / "second";
        // The roots are given without their Resources folder, which the lookup adds: "Json/Table"
        // is found at first/Resources/Json/Table.json.
        Resources::SetRoots({first.string(), second.string()});
        BuildScene([] {});
    }
    static void Write(const fs::path& root, const std::string& file, const std::string& bytes) {
        const fs::path path = root / "Resources" / file;
        // An output stream does not create folders, so without this the write would fail silently.
        fs::create_directories(path.parent_path());
        // Binary mode keeps line ends from being translated on Windows. The stream is a temporary
        // and closes at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Turns a null result into a text of its own, so a missing file shows as a failed comparison
    // and not as a crash.
    static std::string TextOf(const std::string& path) {
        auto text = Resources::Load<TextAsset>(path);
        return text ? text->text : "(none)";
    }
    fs::path first, second;
};

TEST_F(ResourcesTest, TextLoadsByPathFromJsonOrTxtWithItsBytesAsTheyAre) {
    // Mixed line ends and bytes outside ASCII would show any newline or encoding conversion on the
    // way.
    Write(first, "Json/Table.json", "[1,\r\n2]\n\xE3\x81\x82");
    Write(first, "Notes/Plain.txt", "plain");
    Write(first, "Both/Name.json", "json");
    Write(first, "Both/Name.txt", "txt");
    auto table = Resources::Load<TextAsset>("Json/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->path, "Json/Table");
    EXPECT_EQ(table->text, "[1,\r\n2]\n\xE3\x81\x82");
    EXPECT_EQ(TextOf("Notes/Plain"), "plain");
    EXPECT_EQ(TextOf("Both/Name"), "json");  // a .json file wins over a .txt of the same name
}

TEST_F(ResourcesTest, TheFirstRootThatHoldsAPathWinsAndTheLaterOnesFillTheGaps) {
    Write(first, "Json/Shared.json", "from the first");
    Write(second, "Json/Shared.json", "from the second");
    Write(second, "Json/OnlySecond.json", "only in the second");
    EXPECT_EQ(TextOf("Json/Shared"), "from the first");
    EXPECT_EQ(TextOf("Json/OnlySecond"), "only in the second");
    // The same path was loaded just before, so this also shows that an earlier answer is not kept
    // once the roots change.
    Resources::SetRoots({second.string(), first.string()});
    EXPECT_EQ(TextOf("Json/Shared"), "from the second");
}

TEST_F(ResourcesTest, ASpriteNamesItsPictureFileAndItsPath) {
    // The bytes are no picture, and the load succeeds all the same because it only finds the file.
    Write(second, "Images/Key.png", "not decoded until drawn");
    auto sprite = Resources::Load<Sprite>("Images/Key");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->path, "Images/Key");
    EXPECT_EQ(fs::path(sprite->file), second / "Resources" / "Images/Key.png");
}

TEST_F(ResourcesTest, AMissingPathYieldsNoneOfEachKind) {
    Write(first, "Json/Table.json", "{}");
    // Has the name the sprite load asks for but a text extension, so a lookup that ignored the
    // kind would find it.
    Write(first, "Images/Key.txt", "a text, not a picture");
    EXPECT_EQ(Resources::Load<TextAsset>("Json/Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Json/Table.json"), nullptr);  // paths name no extension
    EXPECT_EQ(Resources::Load<TextAsset>("Json"), nullptr);             // a folder is no text
    EXPECT_EQ(Resources::Load<Sprite>("Images/Key"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Nothing"), nullptr);
}

TEST_F(ResourcesTest, APathNeverReachesOutsideTheResourceFolders) {
    Write(first, "Json/Table.json", "{}");
    // Lies beside the Resources folder, where both paths with dots would lead if they were
    // followed: first/Resources/../Outside.json is this very file. A null result therefore means
    // refused and not merely absent.
    std::ofstream(first / "Outside.json") << "{}";
    for (const std::string& path :
         std::vector<std::string>{"../Outside", "Json/../../Outside", "", (first / "Resources/Json/Table").string()})
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
}

// Notes at Awake what its builder set, to show the whole template is built before it wakes.
class Labelled : public engine::Component {
public:
    std::string label;
    std::string seenAtAwake;
    bool awake = false;

protected:
    void Awake() override {
        seenAtAwake = label;
        awake = true;
    }
};

TEST_F(ResourcesTest, ATemplateLoadsByItsPathAndEachInstanceIsBuiltWholeBeforeItWakes) {
    Resources::RegisterTemplate("Prefabs/Test/Lamp", [] {
        GameObject* root = GameObject::Create("Lamp");
        root->transform()->localPosition = Vector3(1, 0, 0);
        // The label is set after AddComponent returns. If the component woke as it was added,
        // Awake would see an empty label.
        root->AddComponent<Labelled>()->label = "set by the builder";
        return root;
    });
    auto lamp = Resources::Load<Template>("Prefabs/Test/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->path, "Prefabs/Test/Lamp");

    GameObject* parent = GameObject::Create("Shelf");
    parent->transform()->localPosition = Vector3(0, 2, 0);
    // With true the instance keeps its world position: it stays at (1, 0, 0) although the parent
    // is at (0, 2, 0). Without it the builder's position counts as local to the parent, which
    // gives (1, 2, 0).
    GameObject* kept = engine::Instantiate(lamp, parent->transform(), true);
    GameObject* local = engine::Instantiate(lamp, parent->transform());
    EXPECT_NE(kept, local);
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_EQ(kept->GetComponent<Labelled>()->seenAtAwake, "set by the builder");
    EXPECT_NEAR(glm::distance(kept->transform()->position(), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(local->transform()->position(), Vector3(1, 2, 0)), 0.0f, 1e-5f);
}

TEST_F(ResourcesTest, InstantiatingATemplateThatFailedToLoadOrBuiltNothingThrowsAndLaterObjectsStillWake) {
    EXPECT_THROW(engine::Instantiate(nullptr), std::invalid_argument);
    // The cast gives the lambda a GameObject pointer as its return type, which a bare nullptr
    // would not.
    Resources::RegisterTemplate("Prefabs/Test/Empty", [] { return static_cast<GameObject*>(nullptr); });
    // The load itself succeeds here and the failure comes from the build, hence a different
    // exception than for a null template.
    EXPECT_THROW(engine::Instantiate(Resources::Load<Template>("Prefabs/Test/Empty")), std::runtime_error);
    // Outside a build an object wakes as it is made, not held back by the failed one.
    EXPECT_TRUE(GameObject::Create("After")->AddComponent<Labelled>()->awake);
}

}  // namespace
