/*
 * Sets the letter's outline once, then answers touches by looking up the letter's record and
 * opening its text in a message dialog.
 */
#include "game/play/LetterTouchController.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/DataLookup.h"
#include "game/dialogs/MessageDialog.h"
#include "game/play/TouchInput.h"

namespace Quenhollow {

void LetterTouchController::Awake() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) throw std::runtime_error("LetterTouchController: " + name() + " has no SpriteRenderer");
    renderer->material();  // its own copy, so the outline stays on this letter
    // Taken only after material() has made the copy; otherwise the spread below would be written
    // to a material shared with other sprites.
    mat = renderer->sharedMaterial;
    mat->SetFloat("_OutLineSpread", kOutlineSpread);
    SubscribeTouches(this, [this] { OnTouch(); });
}

void LetterTouchController::OnTouch() {
    if (!TouchAllowed(*this)) return;
    engine::Debug::Log("タッチした");
    const LetterMaster& letter = DataLookup::Record<LetterMaster>(static_cast<int32_t>(letterNo));
    // The touch handler does not wait for the dialog to close.
    MessageDialog::ShowAsync(DataLookup::Text(letter, letter.Description, "Description")).Forget();
}

}  // namespace Quenhollow
