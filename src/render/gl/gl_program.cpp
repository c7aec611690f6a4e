/*
 * Builds a program in the order that GL needs: both shaders are compiled and attached, the
 * attributes get their locations, and then it is linked. A failure on the way leaves _isLinked
 * false, and the accessors then answer with program 0 or index -1 instead of asking the driver.
 */
#include "render/gl/gl_program.h"

#include "platform/files.h"
#include "runtime/journal.h"

#include <array>

namespace quillory {
namespace {

/// Whether a shader or a program reached a status. If not, the driver's complaint is logged.
bool checkStatus(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus,
                 decltype(glGetShaderInfoLog) getLog) {
    GLint reached = GL_FALSE;
    getStatus(object, status, &reached);
    if (reached) return true;
    // A longer complaint is cut to 2047 characters and its closing zero.
    std::array<char, 2048> text{};
    getLog(object, text.size(), nullptr, text.data());
    logLine(text.data());
    return false;
}

} // namespace

GLProgram::GLProgram(const std::string& name, std::initializer_list<const char*> attributes) {
    const bool hasVertexShader = attachShader(GL_VERTEX_SHADER, name + ".vsh");
    if (!hasVertexShader) logLine("Failed to compile vertex shader " + name);
    const bool hasFragmentShader = attachShader(GL_FRAGMENT_SHADER, name + ".fsh");
    if (!hasFragmentShader) logLine("Failed to compile fragment shader " + name);

    // Locations only take effect at the next link, so they are bound before it.
    GLuint location = 0;
    for (const char* attribute : attributes)
        glBindAttribLocation(_program, location++, attribute);
    // Both shaders have been tried by now, so one log shows the complaints of both. Linking is
    // skipped if either failed.
    _isLinked = hasVertexShader && hasFragmentShader && link();
    if (!_isLinked) reportMissing("shader", name);
}

bool GLProgram::attachShader(GLenum type, const std::string& file) const {
    const std::optional<std::string> source = readFile(bundlePath(file));
    if (!source) return false;
    const GLuint shader = glCreateShader(type);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const bool isCompiled = checkStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (isCompiled) glAttachShader(_program, shader);
    glDeleteShader(shader); // An attached shader lives on with its program.
    return isCompiled;
}

bool GLProgram::link() const {
    glLinkProgram(_program);
    return checkStatus(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

} // namespace quillory
