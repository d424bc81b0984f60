#pragma once
#include <cstdint>

// The player's eight places in the facility.
enum class Spot : int32_t {
    No01 = 0,
    No02 = 1,
    No03 = 2,
    No04 = 3,
    No05 = 4,
    No06 = 5,
    No07 = 6,
    No08 = 7,
};
