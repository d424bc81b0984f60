#pragma once
#include "engine/core/GameObject.h"

namespace Quenhollow::content::stage {

// The stage's head-up display, one canvas "HUD": the area label, the remaining-time label, the
// inventory bar, the map button and the map (background panel "MapPanel", the spot list "SpotList"
// with the buttons "SpotButton_No01".."SpotButton_No08", and "TitleBackButton"), all hidden but the
// first four until the map button opens the map. Returns the inventory bar ("InventoryBar").
engine::GameObject* BuildHud();

}  // namespace Quenhollow::content::stage
