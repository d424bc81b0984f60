#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A picture (or, without a sprite, a flat colour) filling its rectangle.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
};

}  // namespace engine
