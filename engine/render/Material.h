#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

namespace engine {

struct Sprite;
class RenderTexture;

// What a surface looks like: a shader (a file name under assets/Shaders/, without extension), a
// colour, an optional texture and named float, vector and colour properties the shader reads.
class Material {
public:
    explicit Material(std::string shader = "Lit") : shader(std::move(shader)) {}
    explicit Material(const Shader& s) : shader(s.name()) {}

    std::string shader;
    Color color = Color::White();
    std::shared_ptr<Sprite> texture;
    RenderTexture* renderTexture = nullptr;  // a texture drawn this frame (full-screen passes)
    bool transparent = false;
    Color emission = Color(0, 0, 0, 1);

    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    void SetVector(const std::string& name, Vector4 v) { vectors_[name] = v; }
    Vector4 GetVector(const std::string& name, Vector4 fallback = Vector4(0.0f)) const {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? fallback : it->second;
    }
    void SetColor(const std::string& name, Color c) { SetVector(name, Vector4(c.r, c.g, c.b, c.a)); }

    const std::unordered_map<std::string, float>& floats() const { return floats_; }
    const std::unordered_map<std::string, Vector4>& vectors() const { return vectors_; }

private:
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Vector4> vectors_;
};

}  // namespace engine
