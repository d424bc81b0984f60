#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::sdl {

// A linked vertex + fragment program and what it declares. The renderer's own inputs are looked
// up once at link time; material properties go by name through SetFloat/SetVector, which convert
// to the uniform's declared type and ignore names the program does not have.
class ShaderProgram {
public:
    // Uniforms the renderer feeds (-1 when the program does not use one).
    struct Builtins {
        GLint model = -1, view = -1, projection = -1, normalMatrix = -1;
        GLint color = -1, emission = -1, mainTex = -1, mainTexTexelSize = -1;
        GLint ambient = -1, cameraPosition = -1;
        GLint pointLightCount = -1, pointLightPosRange = -1, pointLightColor = -1;
        GLint dirLightCount = -1, dirLightDirection = -1, dirLightColor = -1;
        GLint rect = -1, uvRect = -1, screenSize = -1;
    };

    // Compiles and links; on failure returns null and puts the stage and its info log in `error`.
    static std::unique_ptr<ShaderProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                                std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    const Builtins& builtins() const { return builtins_; }

    // Material properties by name (the program must be in use). Uniform values stay in the
    // program, so each draw first clears what the previous material set.
    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, const Vector4& value);
    void ClearMaterialProperties();

    // The camera pass whose lights and matrices this program last received.
    uint64_t passStamp = 0;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };
    explicit ShaderProgram(GLuint id);
    void ReadUniforms();

    GLuint id_;
    Builtins builtins_;
    std::unordered_map<std::string, Uniform> uniforms_;
    std::vector<const Uniform*> materialSet_;  // set by the last material, cleared before the next
};

}  // namespace engine::sdl
