/*
 * Ties the names of GL textures, buffers and framebuffers to C++ lifetimes, so a context must be
 * current at both ends.
 */
#pragma once

#include <GLES2/gl2.h>

#include <string_view>
#include <utility>

namespace quillory {

/// Owns one object of the current GL context.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class GLName {
public:
    GLName() { generate(1, &_name); }
    // Leaves 0 behind, which the glDelete functions ignore.
    GLName(GLName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~GLName() { destroy(1, &_name); }

    // The old object passes to the other name and is deleted with it.
    GLName& operator=(GLName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using TextureName = GLName<glGenTextures, glDeleteTextures>;
using BufferName = GLName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GLName<glGenFramebuffers, glDeleteFramebuffers>;

bool extensionSupported(std::string_view extension);

} // namespace quillory
