/*
 * Compiles two shader bodies behind a common header, links them and sends uniforms by name. A
 * failure at either stage is logged and leaves the handle 0, which Valid reports. The setters
 * resolve names through Location, which caches the answers, and they write to whichever program is
 * in use, so Use must come first.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2DArray;
precision highp sampler2DShadow;
)";

GLuint Compile(const std::string& name, GLenum type, std::string_view defines, std::string_view body) {
    const std::string source =
        std::string("#version 300 es\n") + std::string(kPrelude) + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader '{}' ({}) does not compile: {}", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertexBody, std::string_view fragmentBody,
                     std::string_view defines)
    : m_name(std::move(name)) {
    // Both stages are compiled before checking, so one run logs the errors of both.
    GLuint vs = Compile(m_name, GL_VERTEX_SHADER, defines, vertexBody);
    GLuint fs = Compile(m_name, GL_FRAGMENT_SHADER, defines, fragmentBody);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // GL only marks an attached shader for deletion; it is freed once the program goes too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = "";
        glGetProgramInfoLog(m_program, sizeof log, nullptr, log);
        Log::Error("shader '{}' does not link: {}", m_name, log);
        glDeleteProgram(m_program);
        m_program = 0;
    }
}

GlProgram::~GlProgram() {
    // Needs the context that made the program to be current.
    if (m_program) glDeleteProgram(m_program);
}

void GlProgram::Use() const { glUseProgram(m_program); }

int GlProgram::Location(std::string_view uniform) const {
    if (!m_program) return -1;
    auto it = m_locations.find(uniform);
    if (it != m_locations.end()) return it->second;
    const std::string key(uniform);
    // The view may lack a terminating zero, hence the string copy. A result of -1 is cached as
    // well, so an absent uniform is asked for once, and GL ignores writes to location -1.
    const int location = glGetUniformLocation(m_program, key.c_str());
    m_locations.emplace(key, location);
    return location;
}

void GlProgram::Set(std::string_view n, float v) const { glUniform1f(Location(n), v); }
void GlProgram::Set(std::string_view n, int v) const { glUniform1i(Location(n), v); }
void GlProgram::Set(std::string_view n, const Vec2& v) const { glUniform2fv(Location(n), 1, glm::value_ptr(v)); }
void GlProgram::Set(std::string_view n, const Vec3& v) const { glUniform3fv(Location(n), 1, glm::value_ptr(v)); }
void GlProgram::Set(std::string_view n, const Vec4& v) const { glUniform4fv(Location(n), 1, glm::value_ptr(v)); }
void GlProgram::Set(std::string_view n, const Mat4& m) const {
    glUniformMatrix4fv(Location(n), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::SetArray(std::string_view n, const Mat4* m, int count) const {
    // The guard also keeps m[0] from being read on an empty array.
    if (count > 0) glUniformMatrix4fv(Location(n), count, GL_FALSE, glm::value_ptr(m[0]));
}
void GlProgram::SetArray(std::string_view n, const Vec4* v, int count) const {
    if (count > 0) glUniform4fv(Location(n), count, glm::value_ptr(v[0]));
}

}  // namespace engine
