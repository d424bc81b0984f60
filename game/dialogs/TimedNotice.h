#pragma once
#include <string>

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogKit.h"

// Base of the right and wrong notices: a caption shown for one second of game time, then gone by
// itself; nobody waits for it.
class TimedNotice : public DialogBase {
public:
    // Set by the scene
    engine::Text* _message = nullptr;

    void CheckReferences() const { Required(_message, "TimedNotice._message"); }

protected:
    TimedNotice() = default;

    // D is the notice class (with its TemplatePath). english/japanese: the caption by language;
    // any other stored language keeps the template's own text.
    template <class D>
    static engine::Task<> ShowFor(std::string english, std::string japanese);
};

template <class D>
engine::Task<> TimedNotice::ShowFor(std::string english, std::string japanese) {
    Quenhollow::DialogInstance<D> notice = co_await Quenhollow::OpenDialog<D>(D::TemplatePath);
    const int32_t language = Quenhollow::DataLookup::SettingsLanguage();
    if (language == 0) notice->_message->text = english;
    if (language == 1) notice->_message->text = japanese;

    // Not tied to the notice or its scene: after a scene change there is simply nothing left
    // to remove.
    co_await engine::Delay(1.0f);
}
