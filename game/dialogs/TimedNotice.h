#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Graphic.h"
#include "game/data/UserDataManager.h"
#include "game/dialogs/DialogBase.h"

// Base of the right and wrong notices: a caption shown for one second of game time, then gone by
// itself; nobody waits for it.
class TimedNotice : public DialogBase {
public:
    // Set by the scene
    engine::Text* _message = nullptr;

protected:
    TimedNotice() = default;

    // D is the notice class (with its TemplatePath). english/japanese: the caption by language;
    // any other stored language keeps the template's own text.
    template <class D>
    static engine::Task<> ShowFor(std::string english, std::string japanese);
};

template <class D>
engine::Task<> TimedNotice::ShowFor(std::string english, std::string japanese) {
    engine::Ref<engine::GameObject> instance;
    try {
        const auto loaded = co_await engine::LoadAsync<engine::Template>(D::TemplatePath);
        D* notice = CreateInstance<D>(loaded, D::TemplatePath);
        instance = notice->gameObject();
        engine::Text* message = Required(notice->_message, "TimedNotice._message");
        const int32_t language = Quenhollow::UserDataManager::configUser().Language;
        if (language == 0) message->text = english;
        if (language == 1) message->text = japanese;
        notice->SetEnabled(true);

        // Not tied to the notice or its scene: after a scene change there is simply nothing left
        // to remove.
        co_await engine::Delay(1.0f);
        DestroyInstance(instance);
    } catch (...) {
        DestroyInstance(instance);
        throw;
    }
}
