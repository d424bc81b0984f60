/*
 * Checks that labels take their text from the language setting and that the privacy link opens its
 * page. Each label test sets the language in the user data first and then makes the label, because
 * the text is chosen once, when the controller starts. The link test counts opened addresses in
 * the trace, and a separate test checks how a path becomes a file address.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/data/PolicyPages.h"
#include "game/data/UserDataManager.h"
#include "game/play/ChangeLanguageController.h"
#include "game/play/PrivacyPolicyTouchController.h"
#include "tests/support/TestWorld.h"

namespace {

using Quenhollow::UserDataManager;
namespace ui = Quenhollow::content::ui;

class LanguageLabelsTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UserDataManager::SyncJsonToClient(R"({"Language":0,"BGMVolume":10,"SeVolume":10,"PrivacyAccept":false})");
        BuildScene([] { ui::MakeCanvas("Canvas", 0); });
        // Drops what building the scene has traced, so the counts hold only what the test does.
        trace.clear();
    }
    // A label made now, with the two texts.
    engine::Text* MakeLabel(const std::string& name) {
        engine::GameObject* canvas = engine::SceneManager::GetActiveScene()->FindActive("Canvas");
        engine::Text* label = ui::MakeLabel(canvas->transform(), name, "scene text", 30, {0, 0}, {400, 60});
        // The label is hidden while the controller is added, so the controller starts only at
        // SetActive(true), with textList already filled. The tests read the text right after this,
        // without a Step.
        label->gameObject()->SetActive(false);
        label->gameObject()->AddComponent<Quenhollow::ChangeLanguageController>()->textList = {"English", "日本語"};
        label->gameObject()->SetActive(true);
        return label;
    }
};

TEST_F(LanguageLabelsTest, ALabelTakesTheLanguageWhenItStartsAndKeepsIt) {
    UserDataManager::configUser().Language = 1;
    engine::Text* label = MakeLabel("Label");
    EXPECT_EQ(label->text, "日本語");
    UserDataManager::configUser().Language = 0;
    Step(2);
    EXPECT_EQ(label->text, "日本語") << "not refreshed later";
    EXPECT_EQ(MakeLabel("Again")->text, "English") << "made again, it shows the new language";
}

TEST_F(LanguageLabelsTest, ALanguageWithoutTextIsANamedErrorAndTheSceneTextStays) {
    // The list has two texts, for languages 0 and 1, so 7 has none. The error is logged as an
    // exception and does not reach the test as a throw.
    UserDataManager::configUser().Language = 7;
    engine::Text* label = MakeLabel("Label");
    EXPECT_EQ(label->text, "scene text");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("ChangeLanguageController on Label: no text for language 7"));
}

TEST_F(LanguageLabelsTest, WithoutALabelTheControllerDoesNothing) {
    // This object has no Text component, and the log must stay empty even though texts were given.
    engine::GameObject::Create("Plain")->AddComponent<Quenhollow::ChangeLanguageController>()->textList = {"a", "b"};
    Step();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LanguageLabelsTest, ThePrivacyLinkOpensTheShippedPageOncePer100Ms) {
    engine::GameObject* canvas = engine::SceneManager::GetActiveScene()->FindActive("Canvas");
    engine::Text* link = ui::MakeLabel(canvas->transform(), "PrivacyPolicyLink", "Privacy Policy", 30, {0, 0}, {400, 60});
    link->raycastTarget = true;
    link->gameObject()->AddComponent<Quenhollow::PrivacyPolicyTouchController>();
    const std::string opened = "open url " + Quenhollow::PolicyPages::PrivacyPolicyUrl();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(opened.rfind("open url file:///", 0), 0u) << opened;

    engine::EventSystem::Click(link->gameObject());
    Step(3);  // 50 ms
    // Refused, as 3 frames of 1/60 s are 50 ms after the first click. The third click comes 12
    // frames, or 200 ms, after the first and is accepted. Three clicks thus give two opened pages
    // and two log lines.
    engine::EventSystem::Click(link->gameObject());
    EXPECT_EQ(CountTrace(opened), 1);
    Step(9);  // 150 ms
    engine::EventSystem::Click(link->gameObject());
    EXPECT_EQ(CountTrace(opened), 2);
    EXPECT_EQ(CountLog("tap!!"), 2);
}

// The slashes stay, the space becomes %20 and the # becomes %23, since a bare # would start a
// fragment. Each of the three Japanese characters is three bytes in UTF-8 and gives three escapes.
TEST(PolicyPagesTest, AFileAddressEscapesWhatCannotStandInOne) {
    EXPECT_EQ(Quenhollow::PolicyPages::FileUrl("/opt/My Games/クエン/Privacy#1.html"),
              "file:///opt/My%20Games/%E3%82%AF%E3%82%A8%E3%83%B3/Privacy%231.html");
}

}  // namespace
