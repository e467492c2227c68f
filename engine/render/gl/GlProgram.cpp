/*
 * Turns a vertex and a fragment source into a linked GL program and sends uniform values to it by
 * name. Build compiles both stages, links them and swaps the result in; the Set overloads then
 * find their uniform through Location, which remembers the answers. Set writes to whichever
 * program is current, so Use has to come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the text is terminated even when the driver reports a log
    // length of 0.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const char* source, const std::string& defines) {
    std::string text = source;
    if (!defines.empty()) {
        // GLSL wants #version ahead of the other directives, so the defines go in after the first
        // line break. They push the later lines down, which shows in the line numbers of compile
        // errors.
        const size_t afterVersion = text.find('\n');
        text.insert(afterVersion == std::string::npos ? text.size() : afterVersion + 1, defines);
    }
    const char* full = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &full, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("renderer: the " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " shader does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                      const std::string& defines) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    // Both stages have been compiled by now, so one Build logs the errors of both; a shader that
    // did compile is freed here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint linked = glCreateProgram();
    glAttachShader(linked, vs);
    glAttachShader(linked, fs);
    glLinkProgram(linked);
    // Still attached, the shaders are just marked for deletion; GL frees them together with the
    // linked program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("renderer: the " + name + " shaders do not link: " + InfoLog(linked, true));
        glDeleteProgram(linked);
        return false;
    }
    // Replaced only after a successful link, so a failed rebuild leaves the earlier program and
    // its locations in use.
    if (program) glDeleteProgram(program);
    program = linked;
    locations.clear();
    return true;
}

bool GlProgram::Use() const {
    if (!program) return false;
    glUseProgram(program);
    return true;
}

GLint GlProgram::Location(const char* name) const {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    // A name the program lacks gives -1, which is cached too; glUniform calls ignore that
    // location, so setting such a uniform does nothing.
    const GLint location = glGetUniformLocation(program, name);
    locations.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::SetArray(const char* name, const glm::vec4* values, int count) const {
    if (count > 0) glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}

}  // namespace engine
