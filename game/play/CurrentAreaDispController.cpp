#include "game/play/CurrentAreaDispController.h"

#include <stdexcept>

#include "engine/ui/Text.h"
#include "game/data/ApplicationEntryPoint.h"
#include "game/data/DataLookup.h"
#include "game/play/GameManager.h"
#include "game/play/SceneManagers.h"

namespace Quenhollow {

void CurrentAreaDispController::Start() {
    // A failed start-up left no language to name the area in; the play does not start either.
    if (ApplicationEntryPoint::StartupFailure()) return;
    // A label that cannot be written must not stop the warp that changed the spot.
    RequireGameManager()
        .oneGame.NowSpot.Subscribe([this](const Spot& spot) { RunLogged([this, spot] { UpdateNowSpotDisp(spot); }); })
        .AddTo(this);
}

void CurrentAreaDispController::UpdateNowSpotDisp(Spot spot) {
    if (text == nullptr) throw std::runtime_error("CurrentAreaDispController: text is not set");
    text->text = DataLookup::AreaName(spot);
}

}  // namespace Quenhollow
