#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/ShaderProgram.h"

namespace engine::sdl {

// The shaders of assets/Shaders/, by name: NAME.vert and NAME.frag, compiled on first use and
// kept. Pass n of a shader is the same pair built with `#define PASS n`. A shader that is missing
// or fails to compile is logged once, with its info log, and the caller's fallback is used from
// then on.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::string directory) : directory_(std::move(directory)) {}

    // The program NAME, or (when it cannot be built) the program `fallback`.
    ShaderProgram* Get(const std::string& name, const std::string& fallback, int pass = 0);
    // A shader the renderer cannot do without: throws std::runtime_error when it cannot be built.
    ShaderProgram& Require(const std::string& name, int pass = 0);

private:
    ShaderProgram* Load(const std::string& name, int pass, const std::string& key, std::string& error);
    const std::string& KeyOf(const std::string& name, int pass);

    std::string directory_;
    // Null entries are shaders that failed; they are not tried again.
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;  // by "NAME" or "NAME#pass"
    std::string key_;  // reused, so a lookup makes no string
};

}  // namespace engine::sdl
