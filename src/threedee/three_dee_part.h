#pragma once

#include "display/depth_container.h"
#include "threedee/three_dee_anchored.h"

namespace quillory {

/// The base of forms made of several pieces, which it keeps in order of depth.
class ThreeDeePart : public DepthContainer, public ThreeDeeAnchored {
public:
    explicit ThreeDeePart(const Ref<ThreeDeePoint>& anchor = nullptr) : ThreeDeeAnchored(anchor) {}

    double depth() const override { return sortingDepth(); }

    /// Moves the part to its point on screen and scales it by that point's depth. This is for parts that are
    /// drawn flat about their origin; pieces with points of their own are in screen coordinates already.
    virtual void sizeAndPlace();

    /// Tints the whole part. Forms override it to colour their pieces.
    virtual void setColor(int color);

    /// Adds a piece in front of the sorted ones.
    void addForm(Ref<DisplayObject> form) { addChild(std::move(form)); }
    void rotateContents(double radians) { setRadRote(radians); }
};

/// A form without a display object, which draws into another's surface.
class ThreeDeePartAlias : public Object, public HasDepth, public ThreeDeeAnchored {
public:
    explicit ThreeDeePartAlias(const Ref<ThreeDeePoint>& anchor = nullptr) : ThreeDeeAnchored(anchor) {}

    double depth() const override { return sortingDepth(); }
    virtual void setColor(int) {}
};

} // namespace quillory
