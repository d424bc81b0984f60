#pragma once

#include "Canvas.h"

#include <string_view>
#include <vector>

namespace picture_gen {

// Pictures the stage itself shows (not the dialogs' tiles): drawn on a clear canvas of their own size.
struct ScenePicture {
    std::string_view path;  // resource path, as the game loads it
    int width;
    int height;
    void (*draw)(Canvas&);
};

class ScenePictures {
public:
    static const std::vector<ScenePicture>& All();
    static Canvas Render(const ScenePicture& picture);
};

}  // namespace picture_gen
