#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::sdl {

class ShaderProgram;

// Global shader values (Shader::SetGlobalColor), given to every program before the material's
// own properties, so a material that sets the same name wins.
class ShaderGlobals {
public:
    void Set(const std::string& name, const Vector4& value);
    void Apply(ShaderProgram& program) const;

private:
    std::vector<std::pair<std::string, Vector4>> values_;
};

}  // namespace engine::sdl
