/*
 * Maps time progress to value progress, one formula per ease; an unlisted value acts as Linear.
 */
#include "engine/tween/Ease.h"

namespace engine {

float EvaluateEase(Ease ease, float p, float overshoot) {
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::OutQuad:
            return 1.0f - (1.0f - p) * (1.0f - p);
        case Ease::InOutQuad:
            // Both halves give 0.5 at p = 0.5, so the curve has no jump.
            if (p < 0.5f) return 2.0f * p * p;
            return 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
        case Ease::OutBack: {
            const float q = p - 1.0f;
            return 1.0f + (overshoot + 1.0f) * q * q * q + overshoot * q * q;
        }
    }
    return p;
}

}  // namespace engine
