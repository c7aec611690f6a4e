#pragma once

#include "display/sprite.h"
#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {

/// The soft shaded spots under fingers that press on a face of the letter, cut to that face.
class DisplayLetterTouchLayer : public Sprite {
public:
    static constexpr double SPOT_RADIUS = 90;

    DisplayLetterTouchLayer(const Ref<ThreeDeePoint>& root, Ref<ThreeDeeLooseShape> guideShape);

    void setFaceColor(int color) { _faceColor = color; }
    void setSideColor(int color) { _sideColor = color; }

    /// Adds a spot for this frame.
    void stepTouch(double depth, Point2d finger, double factor);
    void clearAllTouchSpots();
    void customRender(const ThreeDeeTransform& transform);

private:
    Ref<Shape> getNewTouchSpot(double depth, double factor);
    void laySpotsOnFace(const ThreeDeeTransform& transform);
    void drawMask();

    Ref<ThreeDeePoint> _rootPt;
    ThreeDeePoint _normalPt;
    Ref<ThreeDeeLooseShape> _guideShape;
    Ref<Shape> _touchSpotMask;
    Array<Ref<Shape>> _activeTouchSpots;
    Array<Ref<Shape>> _unusedTouchSpots;
    int _faceColor = 0;
    int _sideColor = 0;
};

} // namespace quillory
