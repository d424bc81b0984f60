#pragma once

#include "Canvas.h"

#include <string_view>
#include <vector>

namespace picture_gen {

// Maps each ImagePath of the master tables to the drawing that makes its picture.
class PictureCatalog {
public:
    using Draw = void (*)(Canvas&);

    // The drawing for `imagePath`, or nullptr when the catalogue has none.
    static Draw Find(std::string_view imagePath);

    // Every ImagePath the catalogue can draw, in catalogue order.
    static std::vector<std::string_view> Paths();

    // The finished picture for `imagePath`: tile plus icon. Throws when there is no drawing.
    static Canvas Render(std::string_view imagePath);
};

}  // namespace picture_gen
