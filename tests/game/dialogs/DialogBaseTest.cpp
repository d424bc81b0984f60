/*
 * Pins down what a dialog inherits from DialogBase: one result that the first completion fixes, a
 * Cancel when the object is destroyed unanswered, and a click filter for each button. ProbeDialog
 * opens these parts to the tests, and the fixture puts it in a scene and steps once so that Start
 * wires its buttons before a test clicks. Code awaiting the result runs inside the call that
 * completes it, not in a later frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogBase.h"
#include "tests/support/TestWorld.h"

namespace {

// A dialog with two buttons wired as every dialog wires OK and Cancel, plus a counter on a third.
class ProbeDialog : public DialogBase {
public:
    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* other = nullptr;
    int otherClicks = 0;

    // False means the dialog was answered before and the new result was dropped.
    bool Complete(DialogResult result) { return taskCompletion.TrySetResult(result); }

private:
    void Start() override {
        CompleteOnClick(ok, DialogResult::OK);
        CompleteOnClick(cancel, DialogResult::Cancel);
        // The handler holds a Ref and not the bare this, since a Ref tests false once its object
        // is destroyed.
        const engine::Ref<ProbeDialog> self = this;
        OnThrottledClick(other, [self] { ++self->otherClicks; });
    }
};

// Waits for the dialog's result and records what it got, and when.
engine::Task<> Await(engine::Ref<ProbeDialog> dialog, std::shared_ptr<std::vector<DialogResult>> got) {
    // The coroutine keeps its own copies of both parameters, so it can still add to the list after
    // the call that started it has returned.
    got->push_back(co_await dialog->ClickResult());
}

class DialogBaseTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([this] {
            engine::GameObject* root = engine::GameObject::Create("Probe");
            auto* probe = root->AddComponent<ProbeDialog>();
            probe->ok = engine::CreateUIObject("Ok", root->transform())->AddComponent<engine::Button>();
            probe->cancel = engine::CreateUIObject("Cancel", root->transform())->AddComponent<engine::Button>();
            probe->other = engine::CreateUIObject("Other", root->transform())->AddComponent<engine::Button>();
            dialog = probe;
        });
        Step();  // the start step wires the buttons
    }
    void Click(engine::Button* button) { engine::EventSystem::Click(button->gameObject()); }
    // Meant for an answered dialog: the result is read at once, without waiting.
    DialogResult ResultNow() {
        engine::Task<DialogResult> result = dialog->ClickResult();
        EXPECT_TRUE(result.IsCompleted());
        return result.Result();
    }

    engine::Ref<ProbeDialog> dialog;
};

TEST_F(DialogBaseTest, TheFirstCompletionWinsAndEveryReadGivesIt) {
    auto got = std::make_shared<std::vector<DialogResult>>();
    Await(dialog, got).Forget();
    EXPECT_FALSE(dialog->ClickResult().IsCompleted());

    EXPECT_TRUE(dialog->Complete(DialogResult::OK));
    EXPECT_FALSE(dialog->Complete(DialogResult::Cancel));
    EXPECT_EQ(*got, std::vector<DialogResult>{DialogResult::OK});  // woken inside the completing call
    EXPECT_EQ(ResultNow(), DialogResult::OK);
    EXPECT_EQ(ResultNow(), DialogResult::OK);
}

TEST_F(DialogBaseTest, DestroyedBeforeAnyButtonItAnswersCancelInsideItsDestruction) {
    auto got = std::make_shared<std::vector<DialogResult>>();
    Await(dialog, got).Forget();
    engine::Object::Destroy(dialog->gameObject());
    EXPECT_TRUE(got->empty());  // destruction happens at the end of the frame
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(*got, std::vector<DialogResult>{DialogResult::Cancel});
}

// The Cancel that destruction gives an unanswered dialog must neither replace nor follow the
// earlier OK, so the list has one entry.
TEST_F(DialogBaseTest, DestroyedAfterItsAnswerItKeepsTheAnswer) {
    auto got = std::make_shared<std::vector<DialogResult>>();
    Await(dialog, got).Forget();
    Click(dialog->ok);
    engine::Object::Destroy(dialog->gameObject());
    Step();
    EXPECT_EQ(*got, std::vector<DialogResult>{DialogResult::OK});
}

// The window runs from the last click that passed, not from the last click made: the third comes
// only 0.1 s after the blocked one, yet counts because 0.55 s have gone by since the first.
TEST_F(DialogBaseTest, TwoClicksOfOneButtonWithinTheWindowCountOnceAndOneAfterItCountsAgain) {
    Click(dialog->other);
    StepSeconds(0.45f);
    Click(dialog->other);
    EXPECT_EQ(dialog->otherClicks, 1);
    StepSeconds(0.1f);  // 0.55 s after the click that passed
    Click(dialog->other);
    EXPECT_EQ(dialog->otherClicks, 2);
}

// All three clicks pass without any time going by, as each button has its own filter; only the
// result is shared.
TEST_F(DialogBaseTest, DifferentButtonsDoNotThrottleEachOtherAndTheFirstAnswerDecides) {
    Click(dialog->other);
    Click(dialog->cancel);  // passes its own filter at once
    EXPECT_EQ(ResultNow(), DialogResult::Cancel);
    Click(dialog->ok);  // passes too, but the dialog is already answered
    EXPECT_EQ(ResultNow(), DialogResult::Cancel);
    EXPECT_EQ(dialog->otherClicks, 1);
}

}  // namespace
