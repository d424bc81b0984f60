#pragma once

namespace engine {

// Frame times are floats summed into doubles, so "the frames add up to the wanted time" is tested
// with a microsecond of slack: 30 frames of 1/60 s reach 0.5 s even when the sum lands just short.
inline constexpr double kTimeSlack = 1e-6;

}  // namespace engine
