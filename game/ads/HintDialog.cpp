/*
 * Opens the hint dialog through the inherited ShowFor template, moving the text along.
 */
#include "game/ads/HintDialog.h"

#include <utility>

engine::Task<> HintDialog::ShowAsync(std::string message) { return ShowFor<HintDialog>(std::move(message)); }
