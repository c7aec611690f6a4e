#pragma once

#include "display/sprite.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_w {

/// One spoked wooden wheel of the wagon, standing in the x-z plane of its anchor with its axle along y: a
/// tyre with an outer and an inner surface, a front ring, a hub and six spokes. A front wheel also lays a
/// flat shadow of itself on the letter's face.
class WagonWheel : public ThreeDeePart {
public:
    static constexpr double rimThickness = 30;
    static constexpr double outerR = 120;
    static constexpr double innerR = 96;
    static constexpr double hubR = 27;
    static constexpr double SPOKE_THICKNESS = 16;
    static constexpr double SPOKE_LENGTH = 108;
    static constexpr int NUM_SPOKES = 6;

    WagonWheel(const Ref<ThreeDeePoint>& anchor, int frontColor, int sideColor);

    /// Rims, spokes, hub and shadow grow together; at 0 the wheel collapses to its centre.
    void setScale(double scale);

    /// Lays the shadow flat at depth `y` on the anchor, at `x`, drawing into `layer`.
    void configShadow(const Ref<ThreeDeePoint>& anchor, double x, double y, int color, Sprite& layer);
    bool hasShadow() const { return _hasShadow; }

    /// The wheel turned about its axle by `rotation`, and its shadow, which turns with it but stays flat.
    void customRender(const ThreeDeeTransform& transform, double rotation, Graphics& shadow);

    /// Points per rim circle: more on the largest screens.
    static int numRimPoints();
    /// A circle of unit points about the anchor, in its x-z plane.
    static ThreeDeePointSet getRimPoints(const Ref<ThreeDeePoint>& anchor);

private:
    static void sizeRimPoints(ThreeDeePointSet& circle, double radius, double depth);
    void makeSides(const ThreeDeePointSet& a, const ThreeDeePointSet& b, int color);
    static Ref<ThreeDeeLooseShape> makeRing(const ThreeDeePointSet& outer, const ThreeDeePointSet& inner,
                                            int color);
    void drawSpokes();
    void drawShadow(const ThreeDeeTransform& transform, const ThreeDeeTransform& turned, Graphics& shadow);

    const int NUM_RIM_POINTS = numRimPoints();
    Ref<ThreeDeeCylinder> hub;
    ThreeDeePointSet innerRimPointsFore, innerRimPointsAft, outerRimPointsFore, outerRimPointsAft;
    Array<Ref<ThreeDeeLooseShape>> _allSides; ///< Outer tyre, inner tyre, then the front ring.
    ThreeDeePointList _allPoints;
    ThreeDeePointList _spokePoints;
    int _spokeColor = 0;

    int _shadowColor = 0;
    ThreeDeePointSet outerRimPointsShadow, innerRimPointsShadow;
    Array<ThreeDeePointList> spokePointSetsShadow;
    Ref<ThreeDeeDisc> hubShadow;
    Ref<ThreeDeeLooseShape> _shadowSide;
    bool _hasShadow = false;
    Ref<ThreeDeePoint> _shadowAnchor;
    ThreeDeePointList _allShadowPoints;
    double _scl = 1;
};

/// The spin of one axle, which two wheels share.
class WagonWheelModel : public Object {
public:
    static constexpr double SPIN_DRAG = 0.95;

    explicit WagonWheelModel(double xOffset) : _xOffset(xOffset) {}
    void step() {
        _rote += spinVel;
        spinVel *= SPIN_DRAG;
    }
    double getXOffset() const { return _xOffset; }
    double getRote() const { return _rote; }

    double spinVel = 0; ///< Radians a frame.

private:
    double _rote = 0;
    double _xOffset = 0;
};

} // namespace quillory::letter_w
