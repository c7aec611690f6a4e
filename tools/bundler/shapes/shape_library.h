#pragma once

#include "bundler/shapes/shape.h"
#include "bundler/svg/drawings.h"

#include <map>
#include <set>

namespace quillory::bundler {

/// Every bezier group and letter form of the content: derived, checked and sampled.
class ShapeLibrary {
public:
    explicit ShapeLibrary(const Drawings& drawings);

    const Shape& shapeOf(const Drawing& drawing) const { return _shapes.at(&drawing); }

private:
    /// A claim that two paths blend, which is checked once every drawing has been read.
    struct Likeness {
        Element element;
        std::string reference;
    };

    const Shape& build(const Drawing& drawing, const Element& asker);
    Shape assemble(const Drawing& drawing);
    ShapePath readPath(const Element& element);
    ShapePath derivePath(ShapePath path, const Element& use);

    void joinDrawings(const Drawing& drawing, const Drawing& model);
    void joinPaths(const Likeness& likeness);
    void join(const ShapePath& path, const ShapePath& model);
    int newFamily();
    int headOf(int family) const;
    void settleFamilies();

    const Drawings& _drawings;
    std::map<const Drawing*, Shape> _shapes;
    std::set<const Drawing*> _begun;
    std::vector<Likeness> _likenesses;

    /// For each family, the one it has been joined to, or itself.
    std::vector<int> _joinedTo;
};

} // namespace quillory::bundler
