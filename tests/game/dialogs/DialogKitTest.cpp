/*
 * Checks how a dialog is opened from a template, how its play flag goes up and down, and what
 * failed data lookups report. A probe dialog with three small templates is opened by the OpenProbe
 * coroutine, which ends a second later and so removes its instance. The tests start it, step
 * frames by hand, and compare flags, log entries and objects on screen. After BuildNextPlay,
 * play() means the new play, which is how guards that belong to the old one are told apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AudioRig.h"
#include "game/data/DataLookup.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogKit.h"
#include "game/play/GameManager.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

using Quenhollow::DataLookup;
using Quenhollow::DialogFlagGuard;
using Quenhollow::DialogInstance;
using Quenhollow::OpenDialog;
using Quenhollow::PlayFlag;

// A dialog with one designer reference.
class KitProbe : public DialogBase {
public:
    engine::Button* _okButton = nullptr;
    void CheckReferences() const { Required(_okButton, "KitProbe._okButton"); }
};

constexpr const char* kProbePath = "Prefabs/Test/KitProbe";
constexpr const char* kUnsetPath = "Prefabs/Test/KitProbeUnset";
constexpr const char* kPlainPath = "Prefabs/Test/PlainPanel";

// One template opens, one leaves its button null and one lacks the probe component, so the last
// two fail at different checks in OpenDialog.
void RegisterProbeTemplates() {
    engine::Resources::RegisterTemplate(kProbePath, [] {
        engine::GameObject* root = engine::CreateUIObject("KitProbe");
        auto* probe = root->AddComponent<KitProbe>();
        probe->_okButton = engine::CreateUIObject("Ok", root->transform())->AddComponent<engine::Button>();
        // Switched off here so that a probe found enabled after opening was enabled by OpenDialog;
        // otherwise *opened would prove nothing.
        probe->SetEnabled(false);
        return root;
    });
    engine::Resources::RegisterTemplate(kUnsetPath, [] {
        engine::GameObject* root = engine::CreateUIObject("KitProbe");
        root->AddComponent<KitProbe>();
        return root;
    });
    engine::Resources::RegisterTemplate(kPlainPath, [] { return engine::CreateUIObject("PlainPanel"); });
}

// Opens the probe, and ends a second after it has opened.
engine::Task<> OpenProbe(std::string path, bool withFlag, std::shared_ptr<bool> opened) {
    // The path and the shared flag are taken by value because the coroutine's frame outlives the
    // call; a reference to the caller's string could dangle after the first co_await.
    if (!withFlag) {
        DialogInstance<KitProbe> dialog = co_await OpenDialog<KitProbe>(path);
        *opened = dialog->enabled();
        co_await engine::Delay(1.0f);
        co_return;
    }
    // Raised before the first wait, so the flag is up while the template is still loading. Being
    // declared ahead of the dialog handle, the guard is destroyed after it: the instance is let go
    // first, then the flag falls. An exception from OpenDialog lowers it too.
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    DialogInstance<KitProbe> dialog = co_await OpenDialog<KitProbe>(path, &flag);
    *opened = dialog->enabled();
    co_await engine::Delay(1.0f);
}

class DialogKitTest : public qhtest::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        RegisterProbeTemplates();
    }
    // A scene with a play of its own, as after a change of scene.
    void BuildNextPlay() {
        BuildScene(
            [this] {
                auto params = std::make_shared<GameInfo>();
                params->limitTime = 600;
                params->intervalNum = 1000;
                auto* gm = engine::GameObject::Create("GameManager")->AddComponent<Quenhollow::GameManager>();
                gm->_GISO = params;
                manager = gm;
                Quenhollow::content::BuildAudioRig();
            },
            "NextPlay");
    }
    // Turns the way a task ended into text. Result() rethrows the task's failure, and the
    // bracketed texts keep a running or successful task from matching an expected message.
    std::string FailureOf(engine::Task<>& task) {
        if (!task.IsCompleted()) return "<still running>";
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<no failure>";
    }
};

TEST_F(DialogKitTest, OpenDialogMakesChecksAndEnablesTheInstanceAndItsHandleRemovesIt) {
    auto opened = std::make_shared<bool>(false);
    engine::Task<> task = OpenProbe(kProbePath, false, opened);
    EXPECT_EQ(CountShown("KitProbe"), 0) << "the template loads on a later frame";
    Step();
    EXPECT_TRUE(*opened);
    EXPECT_EQ(CountShown("KitProbe"), 1);
    // 1.1 s carries the probe past its 1.0 s delay; the coroutine then ends and its handle takes
    // the instance away.
    StepSeconds(1.1f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(CountShown("KitProbe"), 0) << "the instance goes with the sequence that opened it";
}

TEST_F(DialogKitTest, AnOpeningThatFailsNamesWhatFailedAndLeavesNothingOnScreen) {
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"Prefabs/Dialogs/Nowhere/NowherePrefab", "template Prefabs/Dialogs/Nowhere/NowherePrefab did not load"},
        {kPlainPath, "template Prefabs/Test/PlainPanel holds no component of its dialog class"},
        {kUnsetPath, "KitProbe._okButton is not set in the template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto opened = std::make_shared<bool>(false);
        engine::Task<> task = OpenProbe(c.path, true, opened);
        // Checked before any frame is stepped: the call itself has to raise the flag, or its being
        // down after the failure would mean nothing.
        EXPECT_TRUE(play().NowItemOpenFlg);
        Step(2);
        EXPECT_EQ(FailureOf(task), c.message);
        EXPECT_FALSE(*opened);
        EXPECT_FALSE(play().NowItemOpenFlg) << "the flag goes down with the failure";
        // Both root names are counted because the plain template makes a PlainPanel root and the
        // unset one a KitProbe.
        EXPECT_EQ(CountShown("KitProbe") + CountShown("PlainPanel"), 0);
    }
}

TEST_F(DialogKitTest, TheFlagGuardLowersItsFlagOnceAndOnlyOnItsOwnPlay) {
    {
        DialogFlagGuard flag(PlayFlag::LetterOpen);
        EXPECT_TRUE(play().NowLetterOpenFlg);
        flag.Release();
        EXPECT_FALSE(play().NowLetterOpenFlg);
        play().NowLetterOpenFlg = true;  // another dialog's, raised after this one let go
    }
    EXPECT_TRUE(play().NowLetterOpenFlg) << "a released guard does nothing more";

    // Held by pointer so that the test picks the moment of destruction. The guard is made on the
    // first play, the next play raises its own flag, and a guard that lowered the flag of the
    // current play would clear it at reset().
    auto oldPlay = std::make_unique<DialogFlagGuard>(PlayFlag::ItemOpen);
    BuildNextPlay();
    Step();
    play().NowItemOpenFlg = true;
    oldPlay.reset();
    EXPECT_TRUE(play().NowItemOpenFlg) << "a guard that outlived its play leaves the next play alone";
    EXPECT_THROW(DialogFlagGuard(Quenhollow::PlayRef(), PlayFlag::ItemOpen), std::invalid_argument);
}

TEST_F(DialogKitTest, ADialogWhosePlayWentWhileItsTemplateLoadedEndsQuietlyWithNothingMade) {
    auto opened = std::make_shared<bool>(false);
    OpenProbe(kProbePath, true, opened).Forget();
    // No frame is stepped before the scene changes, so the sequence is still waiting for its
    // template. The three frames that follow give it the chance to go on wrongly.
    BuildNextPlay();
    Step(3);
    EXPECT_FALSE(*opened);
    EXPECT_EQ(CountShown("KitProbe"), 0);
    EXPECT_FALSE(play().NowItemOpenFlg);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(DialogKitTest, DialogsStillOpenOrLoadingWhenTheRuntimeEndsAreFreedQuietly) {
    auto opened = std::make_shared<bool>(false);
    OpenProbe(kProbePath, true, opened).Forget();
    // This frame takes the first sequence into its delay with an instance on screen. The second
    // one gets no frame, so the teardown meets both kinds of suspended sequence.
    Step();
    ASSERT_TRUE(*opened);
    OpenProbe(kProbePath, true, std::make_shared<bool>(false)).Forget();  // still loading
    runtime.reset();  // the world goes first, then the suspended sequences with their guards
    EXPECT_EQ(Exceptions(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DialogKitTest, EveryFailedLookupNamesWhatItLookedFor) {
    struct Case {
        const char* what;
        int language;
        std::function<void()> lookup;
        const char* message;
    };
    // The values fit the tables in DialogStage: letters have Ids 0 and 1 with two texts each, so
    // Id 4 and languages 99 and -1 find nothing. Spots count from zero, No04 being 3, so 8 is the
    // first value past the eighth.
    const Case cases[] = {
        {"a record that is not there", 0, [] { DataLookup::Record<Quenhollow::LetterMaster>(4); },
         "LetterMaster: no record with Id 4"},
        {"a language beyond the texts", 99,
         [] {
             const auto& letter = DataLookup::Record<Quenhollow::LetterMaster>(1);
             DataLookup::Text(letter, letter.Description, "Description");
         },
         "LetterMaster 1: no text for language 99 (Description)"},
        {"a negative language", -1,
         [] {
             const auto& info = DataLookup::Record<Quenhollow::InfoItemMaster>(0);
             DataLookup::Text(info, info.Hint, "Hint");
         },
         "InfoItemMaster 0: no text for language -1 (Hint)"},
        {"a list the record lacks", 0,
         [] {
             // Record 2 does have this list in the table, so an empty optional is passed in its
             // place; the record serves to name class and Id in the message.
             const auto& lock = DataLookup::Record<Quenhollow::QuestionItemMaster>(2);
             DataLookup::Text(lock, std::optional<std::vector<std::string>>(), "UnlockedMessage");
         },
         "QuestionItemMaster 2: the record has no UnlockedMessage"},
        {"an area in a language of none", 99, [] { DataLookup::AreaName(Spot::No04); },
         "no area name for spot 3 in language 99"},
        {"a spot beyond the eight", 0, [] { DataLookup::AreaName(static_cast<Spot>(8)); },
         "no area name for spot 8 in language 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLanguage(c.language);
        // Caught by hand because the message is compared as well as the type.
        try {
            c.lookup();
            ADD_FAILURE() << "expected a failure";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Language 1 picks the second text of a list, which for letter 0 is the Japanese one.
    SetLanguage(1);
    EXPECT_EQ(DataLookup::AreaName(Spot::No02), "大型換気扇");
    const auto& letter = DataLookup::Record<Quenhollow::LetterMaster>(0);
    EXPECT_EQ(DataLookup::Text(letter, letter.Description, "Description"), "手紙ゼロ");
}

}  // namespace
