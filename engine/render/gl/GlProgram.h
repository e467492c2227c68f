#pragma once
// One linked shader program and its uniforms by name. A program that fails to build logs the
// compiler's words once and draws nothing.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines` ("#define X\n" lines) go after each source's #version line.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               const std::string& defines = "");
    bool valid() const { return program != 0; }
    // Makes it current; false when it never built.
    bool Use() const;

    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;
    // `count` vectors into the array uniform `name` (its first element's name works too).
    void SetArray(const char* name, const glm::vec4* values, int count) const;

private:
    GLint Location(const char* name) const;

    GLuint program = 0;
    mutable std::unordered_map<std::string, GLint> locations;
};

}  // namespace engine
