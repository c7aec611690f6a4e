#pragma once

#include "platform/image.h"
#include "runtime/array.h"

namespace quillory {

/// Many pictures on one page, each with a caption, in reading order.
class ContactSheet {
public:
    /// Larger pictures are reduced to `cellWidth`. With no number of columns the page comes out about square.
    explicit ContactSheet(int cellWidth = 480, int columns = 0) : _cellWidth(cellWidth), _columns(columns) {}

    void add(const Image& picture, std::string caption);
    bool isEmpty() const { return _cells.isEmpty(); }

    Image compose() const;
    [[nodiscard]] bool write(const std::string& path) const { return writePng(path, compose()); }

private:
    struct Cell {
        Image picture;
        std::string caption;
    };

    int _cellWidth = 0;
    int _columns = 0;
    Array<Cell> _cells;
};

} // namespace quillory
