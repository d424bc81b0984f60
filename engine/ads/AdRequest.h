#pragma once

namespace engine {

// What a load asks for. The game only ever sends an empty request: no keywords, no targeting.
struct AdRequest {};

}  // namespace engine
