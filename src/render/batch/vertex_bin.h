#pragma once

#include "runtime/array.h"

#include <cmath>
#include <cstdint>

namespace quillory {

/// Premultiplied, with the bytes in the order red, green, blue, alpha.
using PackedColor = std::uint32_t;

struct Vertex {
    float x = 0; ///< In clip space.
    float y = 0;
    PackedColor color = 0;
    float u = 0;
    float v = 0;
};

static_assert(sizeof(Vertex) == 20);

/// One triangle strip that holds many primitives, joined by triangles of no area. It keeps its storage.
class VertexBin {
public:
    const Array<Vertex>& vertices() const { return _vertices; }
    const Array<std::uint32_t>& indices() const { return _indices; }
    int vertexCount() const { return _vertices.count(); }
    int indexCount() const { return _indices.count(); }

    void clear() { rewind({}); }

    /// Stores a vertex without putting it into the strip, and answers its index.
    int addVertex(const Vertex& vertex) {
        _vertices.push(vertex);
        return vertexCount() - 1;
    }

    void addIndex(int index) { _indices.push(static_cast<std::uint32_t>(index)); }
    void write(const Vertex& vertex) { addIndex(addVertex(vertex)); }

    /// Begins a piece of strip at the next vertex, and answers that vertex's index.
    int open() {
        addIndex(vertexCount());
        return vertexCount();
    }

    void close() { _indices.push(_indices.last()); }

    /// Copies a stretch of the strip's indices to an earlier place, over what was there.
    void moveIndicesDown(int from, int count, int to) {
        std::copy(_indices.begin() + from, _indices.begin() + from + count, _indices.begin() + to);
    }

    struct Mark {
        int vertices = 0;
        int indices = 0;
    };

    Mark mark() const { return {vertexCount(), indexCount()}; }

    void rewind(Mark mark) {
        _vertices.setLength(mark.vertices);
        _indices.setLength(mark.indices);
    }

    bool isFiniteSince(Mark mark) const {
        return std::all_of(_vertices.begin() + mark.vertices, _vertices.end(), [](const Vertex& vertex) {
            return std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v);
        });
    }

private:
    Array<Vertex> _vertices;
    Array<std::uint32_t> _indices;
};

} // namespace quillory
