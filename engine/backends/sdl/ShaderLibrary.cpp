/*
 * Builds shader programs from file pairs on demand and caches the outcome, failures included,
 * under a key made of name and pass. Get and Require both look in the cache first and go through
 * Load when it has no entry; on failure Get turns to a fallback program, while Require throws. The
 * cache owns the programs they return.
 */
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

// The source with `#define PASS n` after its #version line (which must stay first).
std::string WithPass(const std::string& source, int pass) {
    const std::string define = "#define PASS " + std::to_string(pass) + "\n";
    const size_t lineEnd = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    // For pass 1, a source that opens with a #version line gets "#define PASS 1" as its second
    // line. Without #version the define goes to the very front, and a #version line that lacks a
    // newline is given one.
    if (lineEnd == std::string::npos) return source.rfind("#version", 0) == 0 ? source + "\n" + define : define + source;
    return source.substr(0, lineEnd + 1) + define + source.substr(lineEnd + 1);
}

}  // namespace

// Pass 0 is the bare name, and pass 2 of Glow is "Glow#2". The result refers to key_, which the
// next call overwrites, so a caller that needs it longer must copy it.
const std::string& ShaderLibrary::KeyOf(const std::string& name, int pass) {
    key_.assign(name);
    if (pass != 0) {
        key_ += '#';
        key_ += std::to_string(pass);
    }
    return key_;
}

ShaderProgram* ShaderLibrary::Load(const std::string& name, int pass, const std::string& key, std::string& error) {
    std::string vertex, fragment;
    const std::string base = directory_ + "/" + name;
    std::unique_ptr<ShaderProgram> program;
    if (!ReadFile(base + ".vert", vertex)) {
        error = "cannot read " + base + ".vert";
    } else if (!ReadFile(base + ".frag", fragment)) {
        error = "cannot read " + base + ".frag";
    } else {
        program = ShaderProgram::Build(WithPass(vertex, pass), WithPass(fragment, pass), error);
    }
    ShaderProgram* raw = program.get();
    programs_[key] = std::move(program);
    return raw;
}

ShaderProgram* ShaderLibrary::Get(const std::string& name, const std::string& fallback, int pass) {
    if (auto it = programs_.find(KeyOf(name, pass)); it != programs_.end()) {
        return it->second ? it->second.get() : Get(fallback, fallback);
    }
    const std::string key = key_;
    std::string error;
    if (ShaderProgram* program = Load(name, pass, key, error)) return program;
    Debug::LogError("Shader " + key + " cannot be used (" + error + "); drawing with " + fallback + " instead");
    if (name == fallback && pass == 0) return nullptr;
    // The fallback is asked for at pass 0, whatever pass was wanted.
    return Get(fallback, fallback);
}

ShaderProgram& ShaderLibrary::Require(const std::string& name, int pass) {
    const std::string key = KeyOf(name, pass);
    // A null entry counts as absent here, so a shader that failed before is built again.
    if (auto it = programs_.find(key); it != programs_.end() && it->second) return *it->second;
    std::string error;
    ShaderProgram* program = Load(name, pass, key, error);
    if (program == nullptr) throw std::runtime_error("shader " + key + " cannot be used: " + error);
    return *program;
}

}  // namespace engine::sdl
