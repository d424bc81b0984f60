#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "game/data/DataLookup.h"
#include "game/dialogs/DialogFlagGuard.h"
#include "game/dialogs/DialogInstance.h"

// The dialog kit: the few steps every dialog's ShowAsync shares.
//
//   engine::Task<> HintDialog::ShowAsync(std::string message) {
//       DialogFlagGuard flag(PlayFlag::LetterOpen);   // a play dialog: raised now, lowered on every way out
//       PlaySE(SE::OpenLetter);
//       DialogInstance<HintDialog> dialog = co_await OpenDialog<HintDialog>(TemplatePath, &flag);
//       dialog->_message->text = std::move(message);  // references are checked, the dialog is enabled
//       co_await dialog->ClickResult();
//       flag.Release();
//       PlaySE(SE::CloseLetter);
//   }                                                 // the instance goes with `dialog`
//
// A dialog class declares `void CheckReferences() const`, which throws (DialogBase::Required)
// for the first designer reference its template left unset. Records and their texts in the
// player's language come from DataLookup, whose errors name table, record and language. Dialogs
// that belong to no play (the title's settings) pass no flag guard. Everything the dialog asks of
// the play goes through flag.Play(), never through a manager's internals.

namespace Quenhollow {

namespace dialog_kit_detail {

// An instance of a loaded template under parent (keeping its local placement), or as a new root
// of the active scene, with its references checked and its component D enabled.
template <class D>
DialogInstance<D> MakeDialog(const std::shared_ptr<engine::Template>& loaded, const std::string& path,
                             engine::Transform* parent) {
    if (!loaded) throw std::runtime_error("template " + path + " did not load");
    engine::GameObject* root = engine::Instantiate(loaded, parent, false);
    D* component = root->GetComponent<D>();
    if (component == nullptr) {
        engine::Object::Destroy(root);
        throw std::runtime_error("template " + path + " holds no component of its dialog class");
    }
    DialogInstance<D> dialog(component);
    component->CheckReferences();
    component->SetEnabled(true);
    return dialog;
}

}  // namespace dialog_kit_detail

// Loads D's template at path, makes an instance of it as a new root of the active scene, checks
// its designer references and enables it. Fill it before the next wait: its start step runs on a
// later frame. A play dialog passes its flag guard: when the play has gone while the template
// loaded (a scene change), the sequence ends quietly before anything is made.
template <class D>
engine::Task<DialogInstance<D>> OpenDialog(std::string path, const DialogFlagGuard* heldFor = nullptr) {
    const std::shared_ptr<engine::Template> loaded = co_await engine::LoadAsync<engine::Template>(path);
    if (heldFor != nullptr) heldFor->Play();
    co_return dialog_kit_detail::MakeDialog<D>(loaded, path, nullptr);
}

// The same for an inventory icon: made as the last child of the play's inventory bar, asked once
// the template has loaded; ends quietly when the play has gone meanwhile.
template <class D>
engine::Task<DialogInstance<D>> OpenInInventoryBar(std::string path, PlayRef play) {
    const std::shared_ptr<engine::Template> loaded = co_await engine::LoadAsync<engine::Template>(path);
    if (!play) throw engine::OperationCanceledException();
    co_return dialog_kit_detail::MakeDialog<D>(loaded, path, &play->InventoryBar());
}

}  // namespace Quenhollow
