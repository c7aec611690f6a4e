#pragma once

#include "threedee/solids/three_dee_cube.h"

namespace quillory::letter_l {

/// The opening in the top of the letter, with the lid that lies on it and a layer for what comes out, which
/// shows only above the opening's near edges.
class FlexibleOpeningWithFlapAndYTilt : public DepthContainer {
public:
    struct Style {
        double letterThickness = 0;
        Point2d inset; ///< The width of the rim, across the letter and into its depth.
        double lidThickness = 0;
        int rimColor = 0;
        int innerColor = 0;
        int sideColor = 0;
        int faceColor = 0;
        int darkColor = 0;
    };

    /// The lid, and at times the masked layer, go straight into `container`, around the letter.
    FlexibleOpeningWithFlapAndYTilt(const Ref<ThreeDeePoint>& anchor, DepthContainer& container,
                                    const Style& style);

    void addMaskedObject(Ref<DisplayObject> object) { _maskedClip->addChild(std::move(object)); }
    void removeMaskedObject(DisplayObject& object) { _maskedClip->removeChild(object); }

    /// 0 is shut, and half a turn wide open.
    void setFlapAng(double angle) { _flapAngle = angle; }

    /// The corners are the x and z of the two ends of the letter's top.
    void updateRender(Point2d left, Point2d right, const ThreeDeeTransform& view);
    void updateMask();

    void cleanUpOpeningFromContainer();

private:
    void buildLid(const Style& style);
    void renderOpening(Point2d left, Point2d right, const ThreeDeeTransform& view);
    void renderLid(Point2d left, Point2d right, const ThreeDeeTransform& view);
    void stackInContainer();

    DepthContainer& _container;
    Ref<ThreeDeeLooseShape> _rim; ///< From the far left corner, clockwise as seen from above.
    Ref<ThreeDeeLooseShape> _hole;
    Ref<Shape> _mask = make<Shape>();
    Ref<Sprite> _maskedClip = make<Sprite>();
    Ref<ThreeDeeCubeHinged> _lid;
    double _flapAngle = 0;
};

} // namespace quillory::letter_l
