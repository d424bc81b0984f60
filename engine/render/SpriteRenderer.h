#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

// A picture on a quad in the scene (1 unit high, width by the picture's aspect), facing -Z.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
};

}  // namespace engine
