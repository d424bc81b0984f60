#include "game/dialogs/InfoItemDialog.h"

#include "engine/core/Ref.h"
#include "game/ads/HintOffer.h"
#include "game/dialogs/DialogKit.h"
#include "game/dialogs/LanguageTexts.h"

using SE = Quenhollow::AudioInfo::SEList;
using namespace Quenhollow;

engine::Task<> InfoItemDialog::ShowAsync(int32_t infoItemId) {
    DialogFlagGuard flag(PlayFlag::ItemOpen);
    PlaySE(SE::ItemOpen);

    DialogInstance<InfoItemDialog> dialog = co_await OpenDialog<InfoItemDialog>(TemplatePath, &flag);
    dialog->id = infoItemId;
    const InfoItemMaster& record = DataLookup::Record<InfoItemMaster>(dialog->id);
    // The hint is stored before the text is shown, and stays after the dialog has closed.
    flag.Play().SetHintText(DataLookup::Text(record, record.Hint, "Hint"));
    dialog->_description->text = DataLookup::Text(record, record.Description, "Description");
    dialog->_dialogPanelImage->sprite = PictureAt(record.ImagePath);

    co_await dialog->ClickResult();  // OK, or Cancel when destroyed first: the same follow-up

    flag.Release();
    PlaySE(SE::Think);
}

void InfoItemDialog::CheckReferences() const {
    Required(_okButton, "InfoItemDialog._okButton");
    Required(_hintButton, "InfoItemDialog._hintButton");
    Required(_hintOfferButton, "InfoItemDialog._hintOfferButton");
    Required(_description, "InfoItemDialog._description");
    Required(_dialogPanelImage, "InfoItemDialog._dialogPanelImage");
}

void InfoItemDialog::Start() {
    CompleteOnClick(_okButton, DialogResult::OK);
    // The offer button is the game's own: its caption follows the settings language.
    SetButtonCaptionInLanguage(_hintOfferButton, "Hint", "ヒント");
    // The offer runs from the visible offer button; the hint button stays subscribed but hidden.
    OnThrottledClick(_hintOfferButton, [self = engine::Ref<InfoItemDialog>(this)] {
        if (self) self->ShowRewardConfirm();
    });
    OnThrottledClick(_hintButton, [] { ShowRewardConfirmDialog().Forget(); });
    _hintButton->gameObject()->SetActive(false);
}

void InfoItemDialog::ShowRewardConfirm() { ShowRewardConfirmDialog().Forget(); }

engine::Task<> InfoItemDialog::ShowRewardConfirmDialog() { return Quenhollow::HintOffer::Run(); }
