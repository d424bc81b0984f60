#pragma once
#include <string>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogKit.h"

// Base of the message and hint dialogs: one text and OK, shown while holding the play's letter
// flag, with the letter's opening and closing sounds. Either answer closes it the same way.
class LetterLikeDialog : public DialogBase {
public:
    // Throws for the first designer reference the template left unset.
    void CheckReferences() const;

    // Set by the scene
    engine::Text* _message = nullptr;
    engine::Button* _okButton = nullptr;

protected:
    LetterLikeDialog() = default;

    // D is the dialog class (with its TemplatePath). Ends once the dialog is gone.
    template <class D>
    static engine::Task<> ShowFor(std::string message);

private:
    void Start() override;
};

template <class D>
engine::Task<> LetterLikeDialog::ShowFor(std::string message) {
    using SE = Quenhollow::AudioInfo::SEList;
    Quenhollow::DialogFlagGuard flag(Quenhollow::PlayFlag::LetterOpen);
    PlaySE(SE::OpenLetter);

    Quenhollow::DialogInstance<D> dialog = co_await Quenhollow::OpenDialog<D>(D::TemplatePath, &flag);
    dialog->_message->text = std::move(message);

    co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

    flag.Release();
    PlaySE(SE::CloseLetter);
}
