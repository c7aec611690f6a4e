#pragma once

#include "render/batch/vertex_bin.h"
#include "render/gl/gl_context.h"

namespace quillory {

class GLProgram;

/// The driver's copy of a frame's strip.
class VertexBuffers {
public:
    void upload(const VertexBin& bin);

    /// Puts a program in use, fed from these buffers.
    void use(const GLProgram& program) const;

    /// Draws a stretch of the indices, as a strip or as lines.
    void draw(GLenum mode, int firstIndex, int indexCount) const;

private:
    BufferName _vertices;
    BufferName _indices;

    /// Without 32-bit indices the strip is written out vertex by vertex, which puts no limit on its length.
    bool _hasWideIndices = extensionSupported("GL_OES_element_index_uint");
    Array<Vertex> _writtenOut;
};

} // namespace quillory
