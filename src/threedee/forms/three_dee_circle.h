#pragma once

#include "threedee/three_dee_element.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A ball: a plain circle, sized by its depth. It is white until given a colour.
class ThreeDeeCircle : public ThreeDeeElement {
public:
    ThreeDeeCircle(const Ref<ThreeDeePoint>& anchor, double radius);

    void setRadius(double radius) { r = radius; }
    void setColor(int color) { drawActualCircle(color); }

    void render() { sizeAndPlace(); }
    void customRender(const ThreeDeeTransform&) override { sizeAndPlace(); }

    /// Adds the ball to another surface's drawing.
    void customRenderToClip(Graphics& target, int color) const;
};

/// A ball fitted between the points where the eye's rays graze it.
class ThreeDeePerfectCircle : public ThreeDeeCircle {
public:
    using ThreeDeeCircle::ThreeDeeCircle;

    void sizeAndPlace() override;
};

/// A ball that draws into another object's surface.
class ThreeDeeCircleAlias : public ThreeDeePartAlias {
public:
    ThreeDeeCircleAlias(const Ref<ThreeDeePoint>& anchor, double radius)
        : ThreeDeePartAlias(anchor), r(radius) {}

    void setRadius(double radius) { r = radius; }
    void setColor(int color) override { _fillColor = color; }
    void render(Graphics& target) const;

    double r = 0;

private:
    int _fillColor = 0;
};

} // namespace quillory
