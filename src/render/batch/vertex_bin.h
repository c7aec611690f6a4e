#pragma once

#include "runtime/array.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <type_traits>

namespace quillory {

/// Premultiplied, with the bytes in the order red, green, blue, alpha.
using PackedColor = std::uint32_t;

/// Made without a value, so that the bin makes room for many at once without writing each of them twice.
struct Vertex {
    Vertex() {} // A defaulted one would fill the room with zeros.
    Vertex(float x, float y, PackedColor color, float u, float v) : x(x), y(y), color(color), u(u), v(v) {}

    float x; ///< In clip space.
    float y;
    PackedColor color;
    float u;
    float v;
};

static_assert(sizeof(Vertex) == 20 && std::is_trivially_copyable_v<Vertex>);

/// One triangle strip that holds many primitives, joined by triangles of no area. It keeps its storage.
class VertexBin {
public:
    /// Takes room for the busiest frame of any scene at once, so that no frame waits for the bin to grow.
    VertexBin() {
        constexpr int ROOM = 1 << 16;
        _vertices.setLength(ROOM);
        _indices.setLength(2 * ROOM);
        clear();
    }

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

    /// Makes room for this many vertices, which go into the strip in their order, and answers them to be set.
    std::span<Vertex> writeMany(int count) {
        const int first = vertexCount();
        const int firstIndex = indexCount();
        _vertices.setLength(first + count);
        _indices.setLength(firstIndex + count);
        std::iota(_indices.begin() + firstIndex, _indices.end(), static_cast<std::uint32_t>(first));
        return {_vertices.begin() + first, static_cast<std::size_t>(count)};
    }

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
