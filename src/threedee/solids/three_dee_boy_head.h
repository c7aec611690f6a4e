/*
 * Hangs a ball and a slightly larger dome on one point, and renders them by hand: each is located
 * just before it is drawn, the face first and then the hair.
 */
#pragma once

#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_dome.h"

namespace quillory {

/// A ball that faces along +x, under a dome of hair pushed back from the brow.
class ThreeDeeBoyHead : public ThreeDeePart {
public:
    ThreeDeeBoyHead(const Ref<ThreeDeePoint>& anchor, double radius, int hairColor, int faceColor)
        : ThreeDeePart(anchor), faceBall(addChild(make<ThreeDeeCircle>(anchorPoint, radius))),
          hairDome(addChild(make<ThreeDeeDome>(anchorPoint, radius * HAIR_SCALE, HAIR_AXIS))) {
        // The constructor takes the hair colour first, but `setColors` takes the face colour
        // first.
        setColors(faceColor, hairColor);
    }

    void setColors(int faceColor, int hairColor) {
        faceBall->setColor(faceColor);
        hairDome->setColors(faceColor, hairColor);
    }

    void customRender(const ThreeDeeTransform& transform) override {
        faceBall->locate();
        faceBall->render();
        hairDome->locate();
        hairDome->customRender(transform);
    }

    const Ref<ThreeDeeCircle> faceBall;
    const Ref<ThreeDeeDome> hairDome;

private:
    // Keeps the hair just outside the ball: a radius of 50 gives a dome of 51.
    static constexpr double HAIR_SCALE = 1.02;
    // The negative x tilts the dome away from the face.
    static constexpr Vector3D HAIR_AXIS{-0.35, 0, 1};
};

} // namespace quillory
