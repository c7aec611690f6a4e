/*
 * Copies a frame's vertices and indices into GL buffers and draws stretches of them. With 32-bit
 * indices both lists go up as they stand. Without them, upload writes the strip out in index
 * order, so draw can take the same first place and count as places in the vertex buffer. A draw
 * needs an upload and then a use before it.
 */
#include "render/gl/vertex_buffers.h"

#include "render/gl/gl_program.h"

#include <cstddef>

namespace quillory {
namespace {

template <class T>
void fillBuffer(GLenum target, GLuint buffer, const Array<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.count() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

/// GL takes a place in a bound buffer as a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void feedAttribute(GLint location, GLint size, GLenum type, std::size_t offset) {
    // GL gives -1 for an attribute that the linked program does not use, and there is nothing to
    // feed.
    if (location < 0) return;
    // Bytes are normalized, so a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          bufferOffset(offset));
    glEnableVertexAttribArray(location);
}

} // namespace

void VertexBuffers::upload(const VertexBin& bin) {
    if (_hasWideIndices) {
        fillBuffer(GL_ARRAY_BUFFER, _vertices, bin.vertices());
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, bin.indices());
        return;
    }
    // Indices 0, 1, 2, 2, 3 become five vertices, with vertex 2 written twice.
    _writtenOut.clear();
    for (const std::uint32_t index : bin.indices())
        _writtenOut.push(bin.vertices()[static_cast<int>(index)]);
    fillBuffer(GL_ARRAY_BUFFER, _vertices, _writtenOut);
}

void VertexBuffers::use(const GLProgram& program) const {
    program.use();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    feedAttribute(program.attributeIndex("position"), 2, GL_FLOAT, offsetof(Vertex, x));
    feedAttribute(program.attributeIndex("textureCoords"), 2, GL_FLOAT, offsetof(Vertex, u));
    feedAttribute(program.attributeIndex("color"), 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void VertexBuffers::draw(GLenum mode, int firstIndex, int indexCount) const {
    // The offset is in bytes from the start of the index buffer, which upload left bound; use
    // binds only the vertex buffer.
    if (_hasWideIndices)
        glDrawElements(mode, indexCount, GL_UNSIGNED_INT, bufferOffset(firstIndex * sizeof(std::uint32_t)));
    else
        glDrawArrays(mode, firstIndex, indexCount);
}

} // namespace quillory
