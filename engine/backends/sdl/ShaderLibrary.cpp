#include "engine/backends/sdl/ShaderLibrary.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine::sdl {

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

}  // namespace

ShaderProgram* ShaderLibrary::Load(const std::string& name, std::string& error) {
    std::string vertex, fragment;
    const std::string base = directory_ + "/" + name;
    std::unique_ptr<ShaderProgram> program;
    if (!ReadFile(base + ".vert", vertex)) {
        error = "cannot read " + base + ".vert";
    } else if (!ReadFile(base + ".frag", fragment)) {
        error = "cannot read " + base + ".frag";
    } else {
        program = ShaderProgram::Build(vertex, fragment, error);
    }
    ShaderProgram* raw = program.get();
    programs_[name] = std::move(program);
    return raw;
}

ShaderProgram* ShaderLibrary::Get(const std::string& name, const std::string& fallback) {
    if (auto it = programs_.find(name); it != programs_.end()) {
        return it->second ? it->second.get() : Get(fallback, fallback);
    }
    std::string error;
    if (ShaderProgram* program = Load(name, error)) return program;
    Debug::LogError("Shader " + name + " cannot be used (" + error + "); drawing with " + fallback + " instead");
    if (name == fallback) return nullptr;
    return Get(fallback, fallback);
}

ShaderProgram& ShaderLibrary::Require(const std::string& name) {
    if (auto it = programs_.find(name); it != programs_.end() && it->second) return *it->second;
    std::string error;
    ShaderProgram* program = Load(name, error);
    if (program == nullptr) throw std::runtime_error("shader " + name + " cannot be used: " + error);
    return *program;
}

}  // namespace engine::sdl
