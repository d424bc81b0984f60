#pragma once
#include <cstdint>

namespace engine {

enum class AdKind : uint8_t { Rewarded, Interstitial };

// "rewarded" or "interstitial", as the trace names them.
inline const char* AdKindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace engine
