// Fixture for check_engine_layers.sh: core must not use tasks, which sits above it.
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
