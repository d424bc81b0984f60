#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A shader by name: the files NAME.vert and NAME.frag under assets/Shaders/. A shader may have
// several passes; the renderer builds pass n with PASS defined as n, so one file pair holds all
// of them. Global values (SetGlobalColor) are read by every shader that declares a uniform of
// that name, unless the material being drawn sets its own.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    static Shader Find(std::string name) { return Shader(std::move(name)); }

    const std::string& name() const { return name_; }

    static void SetGlobalColor(const std::string& name, const Color& color);
    static void SetGlobalVector(const std::string& name, const Vector4& value);

private:
    std::string name_;
};

}  // namespace engine
