#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's random numbers, one generator per runtime; seedable so tests and scripted runs repeat.
class Random {
public:
    static void InitState(uint32_t seed) { Engine().seed(seed); }
    // The running runtime's generator (the runtime defines this); throws when there is none.
    static std::mt19937& Engine();
    // A float in [min, max], both ends included.
    static float Range(float min, float max) {
        if (max < min) std::swap(min, max);
        std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
        return std::min(d(Engine()), max);
    }
    // An int in [min, max), max excluded; min when the range is empty.
    static int Range(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int> d(min, max - 1);
        return d(Engine());
    }
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
