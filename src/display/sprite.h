#pragma once

#include "display/display_object.h"

namespace quillory {

/// A display object that owns children. They lie over its own drawing, the last on top.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes this the top of a live tree; only objects under a root can be hit.
    void setAsRoot() { setRoot(this); }

    /// Takes the child from its former parent and puts it on top. One that is here already stays in place.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        if (child) appendChild(child);
        return child;
    }

    template <class T>
    Ref<T> addChildAt(Ref<T> child, int index) {
        if (child) insertChild(child, index);
        return child;
    }

    /// Does nothing to a stranger. A child that nothing else holds is destroyed.
    void removeChild(DisplayObject& child);
    void removeChild(const Ref<DisplayObject>& child) {
        if (child) removeChild(*child);
    }
    Ref<DisplayObject> removeChildAt(int index);

    /// The index counts the other children only.
    void setChildIndex(const DisplayObject& child, int index);

    /// -1 for a stranger.
    int getChildIndex(const DisplayObject& child) const;
    const Ref<DisplayObject>& getChildAt(int index) const { return _children[index]; }
    bool contains(const DisplayObject& child) const { return child.parent() == this; }
    int numChildren() const { return _children.count(); }
    const Array<Ref<DisplayObject>>& getChildren() const final { return _children; }
    bool isContainer() const final { return true; }

    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

protected:
    // What `addChild` and `addChildAt` do.
    virtual void appendChild(const Ref<DisplayObject>& child);
    virtual void insertChild(const Ref<DisplayObject>& child, int index);

    /// However the child left: removed, or taken by another parent.
    virtual void onChildRemoved(const DisplayObject&) {}

private:
    Array<Ref<DisplayObject>> _children;
};

} // namespace quillory
