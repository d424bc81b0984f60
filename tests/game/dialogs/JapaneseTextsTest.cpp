/*
 * Checks the texts that the item dialogs and their hint buttons take when the language is 1. The
 * fixture sets the language once the stage is built; a test then opens a dialog by record id,
 * reads what it shows and destroys it before the next one opens. Hints are read from the shared
 * play state, because opening the dialog is what puts them there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/dialogs/InfoItemDialog.h"
#include "game/dialogs/PickupItemDialog.h"
#include "game/dialogs/QuestionItemDialog.h"
#include "tests/game/dialogs/DialogStage.h"

namespace {

class JapaneseTextsTest : public qhtest::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        SetLanguage(1);
    }
    std::string CaptionOf(const std::string& button) const {
        // A missing button or label gives a marker with the button's name, so the comparison fails
        // readably instead of reading through null.
        engine::GameObject* go = Find(button);
        auto* label = go != nullptr ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return label != nullptr ? label->text : "<no caption on " + button + ">";
    }
    // Opens a dialog, returns its description, and closes it again.
    std::string DescriptionOf(const std::string& root) {
        EXPECT_TRUE(StepUntilShown(root));
        const std::string text = TextOf("Description");
        // The dialogs share object names such as "Description", so the old one must be gone before
        // the next lookup.
        engine::Object::Destroy(Find(root));
        Step();
        return text;
    }
};

TEST_F(JapaneseTextsTest, RecordTextsAndHintsAreTakenInJapanese) {
    PickupItemDialog::ShowAsync(2).Forget();
    EXPECT_EQ(DescriptionOf("PickupItemDialog"), "鍵");

    InfoItemDialog::ShowAsync(0).Forget();
    EXPECT_EQ(DescriptionOf("InfoItemDialog"), "情報ゼロ");
    EXPECT_EQ(play().HintText, "ヒントゼロ");

    QuestionItemDialog::ShowAsync(0).Forget();
    EXPECT_EQ(DescriptionOf("QuestionItemDialog"), "番号錠");
    EXPECT_EQ(play().HintText, "番号錠のヒント");

    // With event 10 recorded, lock 0 counts as open and the same call shows its other description.
    play().NowUnlockedScenarios.push_back(10);
    QuestionItemDialog::ShowAsync(0).Forget();
    EXPECT_EQ(DescriptionOf("QuestionItemDialog"), "番号錠は開いている");
}

TEST_F(JapaneseTextsTest, TheHintOfferButtonsOfTheGameTakeTheLanguage) {
    // Japanese comes first, then English, so a caption kept from an earlier opening would fail the
    // second pass.
    for (int language : {1, 0}) {
        SetLanguage(language);
        const std::string expected = language == 1 ? "ヒント" : "Hint";
        InfoItemDialog::ShowAsync(0).Forget();
        ASSERT_TRUE(StepUntilReady("InfoItemDialog"));
        EXPECT_EQ(CaptionOf("InfoHintOfferButton"), expected);
        engine::Object::Destroy(Find("InfoItemDialog"));
        Step();
        QuestionItemDialog::ShowAsync(0).Forget();
        ASSERT_TRUE(StepUntilReady("QuestionItemDialog"));
        EXPECT_EQ(CaptionOf("QuestionHintOfferButton"), expected);
        engine::Object::Destroy(Find("QuestionItemDialog"));
        Step();
    }
}

}  // namespace
