#include "game/dialogs/WrongDialog.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/tasks/Waits.h"
#include "game/data/UserDataManager.h"

void WrongDialog::ShowAsync() { ShowSequence().Forget(); }

engine::Task<> WrongDialog::ShowSequence() {
    engine::Ref<engine::GameObject> instance;
    try {
        const auto loaded = co_await engine::LoadAsync<engine::Template>(TemplatePath);
        WrongDialog* notice = CreateInstance<WrongDialog>(loaded, TemplatePath);
        instance = notice->gameObject();
        engine::Text* message = Required(notice->_message, "WrongDialog._message");
        // Any other stored language keeps the template's own text.
        const int32_t language = Quenhollow::UserDataManager::configUser().Language;
        if (language == 0) message->text = "Wrong";
        if (language == 1) message->text = "エラー";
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
