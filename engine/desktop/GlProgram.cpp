/*
 * Compiles a vertex and a fragment shader, links them into a program and hands out its uniform
 * locations. Build must succeed before Use or Uniform is of any use; on failure it logs the
 * driver's message and leaves no shader or program behind.
 */
#include "engine/desktop/GlProgram.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL 2 takes GLSL ES 3.0: the shaders are written for desktop GLSL 3.30, whose core
// subset they keep to, so only the version line changes and the default precisions are set.
std::string ForThisGl(const char* source) {
    constexpr std::string_view desktop = "#version 330 core";
    std::string_view text(source);
    // GLSL wants the version line first, so the desktop one is cut off before the ES header goes
    // in front.
    if (text.starts_with(desktop)) text.remove_prefix(desktop.size());
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(text);
}
#else
std::string ForThisGl(const char* source) {
    return source;
}
#endif

// Returns 0 on failure, which GL never uses as a shader's name. The caller owns the result.
unsigned Compile(std::string_view name, GLenum stage, const char* source) {
    unsigned shader = glCreateShader(stage);
    const std::string glslText = ForThisGl(source);
    const char* glsl = glslText.c_str();
    glShaderSource(shader, 1, &glsl, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    int length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty log still reads as a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<int>(text.size()), nullptr, text.data());
    Log::Error("RENDER: shader " + std::string(name) +
               (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + text.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so one run logs the errors of both.
    unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL keeps an attached shader alive until its program is deleted, so only our hold on it ends
    // here.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char text[1024] = {};
    glGetProgramInfoLog(program_, sizeof text, nullptr, text);
    Log::Error("RENDER: program " + std::string(name) + " does not link: " + text);
    glDeleteProgram(program_);
    // Keeps the destructor from deleting the program again.
    program_ = 0;
    return false;
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

// A missing uniform's -1 is cached too, so the driver is asked once per name; GL ignores values
// set at -1.
int GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace eng
