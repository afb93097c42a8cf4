#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with a "RENDER:" log line carrying the compiler's words, when either stage fails.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    // -1 for a uniform the program does not have (the driver may drop unused ones).
    int Uniform(const char* name);
    unsigned Id() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace eng
