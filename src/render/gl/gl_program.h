#pragma once

#include "render/gl/gl_context.h"

#include <initializer_list>
#include <string>

namespace quillory {

/// A shader program from the bundle's files NAME.vsh and NAME.fsh. One that fails to build says why in the
/// log, is reported missing, and draws nothing.
class GLProgram {
public:
    /// An attribute's place in the list is its location.
    GLProgram(const std::string& name, std::initializer_list<const char*> attributes);
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;
    ~GLProgram() { glDeleteProgram(_program); }

    bool isLinked() const { return _isLinked; }
    void use() const { glUseProgram(_isLinked ? _program : 0); }

    /// -1 for a name that the program does not have.
    GLint attributeIndex(const char* name) const {
        return _isLinked ? glGetAttribLocation(_program, name) : -1;
    }
    GLint uniformIndex(const char* name) const {
        return _isLinked ? glGetUniformLocation(_program, name) : -1;
    }

private:
    bool attachShader(GLenum type, const std::string& file) const;
    bool link() const;

    GLuint _program = glCreateProgram();
    bool _isLinked = false;
};

} // namespace quillory
