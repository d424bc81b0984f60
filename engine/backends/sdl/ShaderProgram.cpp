/*
 * Compiles and links a vertex and a fragment shader, then lists the program's active uniforms
 * once, so later writes find their locations in a table. Build returns either null with a message
 * in error, or a program with that table and the builtin locations filled. SetFloat and SetVector
 * record the uniforms they find in materialSet_, and ClearMaterialProperties zeroes those again.
 * These three write with glUniform, which acts on the program in use, so this one must be current
 * when they are called.
 */
#include "engine/backends/sdl/ShaderProgram.h"

namespace engine::sdl {

namespace {

// Compiles one stage; 0 and the info log on failure.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing zero and is 0 when there is no log; the single zero byte then
    // reads as an empty string.
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, buffer.data());
    log = buffer.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                                                    std::string& error) {
    std::string log;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, log);
    if (vs == 0) {
        error = "vertex shader: " + log;
        return nullptr;
    }
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (fs == 0) {
        glDeleteShader(vs);
        error = "fragment shader: " + log;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they are bound before it; vertex data must
    // use the same 0, 1 and 2.
    glBindAttribLocation(program, 0, "a_Position");
    glBindAttribLocation(program, 1, "a_Normal");
    glBindAttribLocation(program, 2, "a_UV");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them when the program
    // is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, buffer.data());
        error = std::string("link: ") + buffer.data();
        glDeleteProgram(program);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> built(new ShaderProgram(program));
    built->ReadUniforms();
    return built;
}

ShaderProgram::ShaderProgram(GLuint id) : id_(id) {}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

void ShaderProgram::ReadUniforms() {
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        std::string key(name, static_cast<size_t>(length));
        // Arrays are reported as "name[0]"; materials and the renderer use the bare name.
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "[0]") == 0) key.resize(key.size() - 3);
        // The location is asked for by the reported name, while the table uses the shortened key:
        // "u_PointLightColor[0]" would be stored as "u_PointLightColor".
        uniforms_[key] = Uniform{glGetUniformLocation(id_, name), type};
    }
    materialSet_.reserve(uniforms_.size());
    auto location = [this](const char* n) {
        auto it = uniforms_.find(n);
        return it == uniforms_.end() ? -1 : it->second.location;
    };
    // A name the shader lacks, or that the linker dropped as unused, gives -1, a location
    // glUniform ignores.
    builtins_.model = location("u_Model");
    builtins_.view = location("u_View");
    builtins_.projection = location("u_Projection");
    builtins_.normalMatrix = location("u_NormalMatrix");
    builtins_.color = location("_Color");
    builtins_.emission = location("_Emission");
    builtins_.mainTex = location("_MainTex");
    builtins_.mainTexTexelSize = location("_MainTex_TexelSize");
    builtins_.ambient = location("u_Ambient");
    builtins_.cameraPosition = location("u_CameraPosition");
    builtins_.pointLightCount = location("u_PointLightCount");
    builtins_.pointLightPosRange = location("u_PointLightPosRange");
    builtins_.pointLightColor = location("u_PointLightColor");
    builtins_.dirLightCount = location("u_DirLightCount");
    builtins_.dirLightDirection = location("u_DirLightDirection");
    builtins_.dirLightColor = location("u_DirLightColor");
    builtins_.rect = location("u_Rect");
    builtins_.uvRect = location("u_UvRect");
    builtins_.screenSize = location("u_ScreenSize");

    // Every sampler reads unit 0 unless it is _MainTex's; only _MainTex is bound by the renderer.
    glUseProgram(id_);
    // glUniform needs the program in use, so Build leaves the new program current and callers must
    // select their own again.
    if (builtins_.mainTex >= 0) glUniform1i(builtins_.mainTex, 0);
}

// Uniform values stay in a program between draws, so without this a material that leaves a
// property out would show the last one's value. Values from ShaderGlobals::Apply go through
// SetVector and are zeroed too, so globals must be applied after this call.
void ShaderProgram::ClearMaterialProperties() {
    for (const Uniform* u : materialSet_) {
        switch (u->type) {
            case GL_FLOAT: glUniform1f(u->location, 0.0f); break;
            case GL_FLOAT_VEC2: glUniform2f(u->location, 0.0f, 0.0f); break;
            case GL_FLOAT_VEC3: glUniform3f(u->location, 0.0f, 0.0f, 0.0f); break;
            case GL_FLOAT_VEC4: glUniform4f(u->location, 0.0f, 0.0f, 0.0f, 0.0f); break;
            case GL_INT:
            case GL_BOOL: glUniform1i(u->location, 0); break;
            default: break;
        }
    }
    materialSet_.clear();
}

void ShaderProgram::SetFloat(const std::string& name, float value) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return;
    // This points into uniforms_, whose entries must stay put while materialSet_ holds it. A name
    // set twice is recorded twice, which only zeroes it twice.
    materialSet_.push_back(&it->second);
    const GLint loc = it->second.location;
    switch (it->second.type) {
        case GL_FLOAT: glUniform1f(loc, value); break;
        case GL_FLOAT_VEC2: glUniform2f(loc, value, value); break;
        case GL_FLOAT_VEC3: glUniform3f(loc, value, value, value); break;
        case GL_FLOAT_VEC4: glUniform4f(loc, value, value, value, value); break;
        // The cast drops the fraction, so 2.7 is sent as 2, and 0.5 reaches a bool as 0, which is
        // false.
        case GL_INT:
        case GL_BOOL: glUniform1i(loc, static_cast<GLint>(value)); break;
        default: break;  // samplers and matrices are not material floats
    }
}

void ShaderProgram::SetVector(const std::string& name, const Vector4& v) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return;
    materialSet_.push_back(&it->second);
    const GLint loc = it->second.location;
    // Shorter uniforms take the leading components: a vec2 given (1, 2, 3, 4) receives (1, 2).
    switch (it->second.type) {
        case GL_FLOAT: glUniform1f(loc, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(loc, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(loc, v.x, v.y, v.z); break;
        case GL_FLOAT_VEC4: glUniform4f(loc, v.x, v.y, v.z, v.w); break;
        default: break;
    }
}

}  // namespace engine::sdl
