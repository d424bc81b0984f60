/*
 * Turns the text of an ad mode into its outcome by exact, case-sensitive match.
 */
#include "engine/ads/AdOutcome.h"

#include <stdexcept>

#include "engine/core/OutsideText.h"

namespace engine {

AdOutcome ParseAdOutcome(const std::string& text) {
    if (text == "fill") return AdOutcome::Fill;
    if (text == "nofill") return AdOutcome::NoFill;
    if (text == "failshow") return AdOutcome::FailShow;
    if (text == "closeearly") return AdOutcome::CloseEarly;
    // The empty string ends here too, so no input falls back to a default.
    throw std::invalid_argument("unknown ad mode " + OutsideText::Quote(text) + " (expected fill, nofill, failshow or closeearly)");
}

}  // namespace engine
