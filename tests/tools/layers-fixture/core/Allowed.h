// Fixture for check_engine_layers.sh: core may use math.
#include "engine/math/Vector.h"
#include "engine/core/Object.h"
