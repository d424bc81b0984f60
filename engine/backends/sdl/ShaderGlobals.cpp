/*
 * Keeps named vectors in a flat list: Set overwrites a matching name or appends a new one, and
 * Apply writes them all through SetVector.
 */
#include "engine/backends/sdl/ShaderGlobals.h"

#include "engine/backends/sdl/ShaderProgram.h"

namespace engine::sdl {

void ShaderGlobals::Set(const std::string& name, const Vector4& value) {
    for (auto& [key, stored] : values_) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    values_.emplace_back(name, value);
}

void ShaderGlobals::Apply(ShaderProgram& program) const {
    for (const auto& [name, value] : values_) program.SetVector(name, value);
}

}  // namespace engine::sdl
