/*
 * Keeps the child list and each child's parent pointer in step, as contains reads only the
 * pointer. Insertion first detaches the child from its former parent, and removals go through
 * removeChildAt, which clears the pointer and then calls the hook. List order is also stacking
 * order.
 */
#include "display/sprite.h"

namespace quillory {

Sprite::~Sprite() {
    // Children held elsewhere outlive this sprite, and would be left pointing at a destroyed
    // parent.
    for (const Ref<DisplayObject>& child : _children)
        child->setParent(nullptr);
}

void Sprite::appendChild(const Ref<DisplayObject>& child) {
    // The qualified call runs this class's insertion even where a subclass overrides insertChild.
    Sprite::insertChild(child, numChildren());
}

void Sprite::insertChild(const Ref<DisplayObject>& child, int index) {
    if (contains(*child)) return;
    if (Sprite* former = child->parent()) former->removeChild(*child);
    _children.insert(std::clamp(index, 0, numChildren()), child);
    child->setParent(this);
}

void Sprite::removeChild(DisplayObject& child) {
    if (contains(child)) removeChildAt(getChildIndex(child));
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
    // Moving the reference out keeps the child alive through the hook, after its slot is gone.
    Ref<DisplayObject> child = std::move(_children[index]);
    _children.remove(index);
    child->setParent(nullptr);
    onChildRemoved(*child);
    return child;
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    if (!contains(child)) return;

    // Looking upward first makes a restack from the bottom cost only as much as the children moved.
    const auto place = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    const auto above = std::ranges::find(place, _children.end(), &child, &Ref<DisplayObject>::get);
    if (above != _children.end()) {
        // Those in between shift up by one: moving C to 0 in A B C gives C A B.
        std::rotate(place, above, above + 1);
        return;
    }
    const auto below = _children.begin() + getChildIndex(child);
    // Here the child lies below its place, and the others shift down: moving A to 2 gives B C A.
    std::rotate(below, below + 1, place + 1);
}

bool Sprite::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!root()) return false;
    for (const Ref<DisplayObject>& child : _children)
        if (child->catchesTouches() && child->hitTestPoint(x, y, shapeFlag)) return true;
    // The sprite's own drawing is tried last, at coordinates cut to whole numbers toward zero.
    return hitTestGraphics({std::trunc(x), std::trunc(y)}, shapeFlag);
}

} // namespace quillory
