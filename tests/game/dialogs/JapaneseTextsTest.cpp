#include <gtest/gtest.h>

#include <string>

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
    // Opens a dialog, returns its description, and closes it again.
    std::string DescriptionOf(const std::string& root) {
        EXPECT_TRUE(StepUntilShown(root));
        const std::string text = TextOf("Description");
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

    play().NowUnlockedScenarios.push_back(10);
    QuestionItemDialog::ShowAsync(0).Forget();
    EXPECT_EQ(DescriptionOf("QuestionItemDialog"), "番号錠は開いている");
}

}  // namespace
