/*
 * Hands the text to ShowFor, which opens this class's own TemplatePath.
 */
#include "game/dialogs/MessageDialog.h"

#include <utility>

engine::Task<> MessageDialog::ShowAsync(std::string message) { return ShowFor<MessageDialog>(std::move(message)); }
