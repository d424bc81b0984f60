#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/ShaderProgram.h"

namespace engine::sdl {

// The shaders of assets/Shaders/, by name: NAME.vert and NAME.frag, compiled on first use and
// kept. A shader that is missing or fails to compile is logged once, with its info log, and the
// caller's fallback is used from then on.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::string directory) : directory_(std::move(directory)) {}

    // The program NAME, or (when it cannot be built) the program `fallback`.
    ShaderProgram* Get(const std::string& name, const std::string& fallback);
    // A shader the renderer cannot do without: throws std::runtime_error when it cannot be built.
    ShaderProgram& Require(const std::string& name);

private:
    ShaderProgram* Load(const std::string& name, std::string& error);

    std::string directory_;
    // Null entries are shaders that failed; they are not tried again.
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace engine::sdl
