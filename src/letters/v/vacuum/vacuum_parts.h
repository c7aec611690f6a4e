#pragma once

#include "geometry/pairs.h"
#include "geometry/point_array.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class Graphics;
class NodeChain;
class Palette;
class Shape;
class Sprite;
class ThreeDeeCircle;
class ThreeDeeCurvableSleeveDisc;
class ThreeDeeDisc;
class ThreeDeeDome;
} // namespace quillory

namespace quillory::letter_v {

/// A swelling that runs along the hose, from the spout to the canister, for two seconds.
class SwallowPulse {
public:
    static constexpr double LENGTH = 120;

    explicit SwallowPulse(double size) : _size(size) {}
    void step() { _frames = std::min(_frames + 1, LENGTH); }
    bool isComplete() const { return _frames == LENGTH; }
    double getProg() const { return _frames / LENGTH; }
    double size() const { return _size; }

private:
    double _frames = 0;
    double _size = 0;
};

/// The spout: a cone with a wide mouth and a bulb at its tip. What it swallows is seen through its mouth, in
/// `maskedContent`.
class VacuumSpout : public ThreeDeePart {
public:
    VacuumSpout(const Ref<ThreeDeePoint>& anchor, double mouthRadius, double length, double rimWidth,
                const Palette& palette);

    void setFadeIn(double fade);

    /// The unit vector from the mouth into the spout.
    void setOrient(Point3d intoSpout);
    void customRender(const ThreeDeeTransform& transform) override;
    void renderShadow(const Ref<ThreeDeePoint>& floor, Graphics& graphics, const ThreeDeeTransform& transform,
                      int color) const;
    void applyPulse(double swell);

    const Ref<DepthContainer>& maskedContent() const { return _maskedContent; }
    const Ref<ThreeDeeDisc>& mouth() const { return _coneDisc; }

private:
    void moveIntakeBehindOrInFront();
    void drawMouthMask();
    void drawCone();

    double _r = 0;
    double _length = 0;
    double _bulbDist = 0;
    double _curveBulbDist = 0;
    int _baseColor = 0;
    int _tubeColor = 0;
    Ref<ThreeDeeDisc> _coneDisc;
    Ref<ThreeDeeDisc> _innerDisc;
    Ref<ThreeDeeDome> _tipBulb;
    Ref<ThreeDeeCircle> _placementBulb;
    Ref<ThreeDeePoint> _tipPoint;
    Ref<ThreeDeePoint> _depthPoint;
    Ref<Sprite> _maskShell;
    Ref<Shape> _maskDisc;
    Ref<DepthContainer> _maskedContent;
    int _shownSide = 0; ///< The side of the mouth disc that showed last, or 0 before the first render.
    PointPair _tangentsA;
    PointPair _tangentsB;
};

/// The hose: a springy chain of seven nodes in the upright plane of the spout's heading, drawn as a row of
/// rings 12 apart, along which swallowed things run as swellings.
class VacuumNeck : public ThreeDeePart {
public:
    static constexpr int NUM_RINGS = 150;
    static constexpr double RING_SPACING = 12;
    static constexpr double RING_RADIUS = 16;

    VacuumNeck(const Ref<ThreeDeePoint>& anchor, double bodyTipHeight);

    void setColor(int color) override;
    void resetNodes();

    /// `tip` is where the spout's tip stands in the hose's plane: out from the axis, and up.
    void stepConnect(bool horizontal, Point2d tip, double spoutTilt, double bodyTipHeight, bool retracted);
    void updateBezier();
    void customRender(const ThreeDeeTransform& transform, double heading);

    const Ref<BezierPath>& getBezier() const { return _bezier; }
    Ref<ThreeDeeCircle> detachSeg(int ring);
    void applyPulse(const SwallowPulse& pulse);
    double getTipSwell() const;
    double getBaseSwell() const;

private:
    Ref<ThreeDeePoint> _neckMarker;
    Ref<NodeChain> _nodeChain;
    Ref<BezierPath> _bezier;
    Array<Ref<ThreeDeeCircle>> _rings; ///< From the canister outward.
    double _lengthFactor = 0;
    double _initNodeZ = 0;
    int _numVizPoints = 0;
};

/// The canister: a round drum whose top swells as a pulse arrives, with a piece of its own front that hides
/// where the hose goes in.
class VacuumBody : public ThreeDeePart {
public:
    explicit VacuumBody(const Ref<ThreeDeePoint>& anchor);

    void setPalette(const Palette& palette);
    double getTipZ() const { return _tipHeight; }
    const Ref<Shape>& getNeckBlocker() const { return _blocker; }
    const Ref<ThreeDeePoint>& getNeckBlockerPoint() const { return _neckBlockerPoint; }
    const Ref<Sprite>& neckShell() const { return _neckShell; }
    void customRender(const ThreeDeeTransform& transform) override;
    void applyPulse(double swell);

private:
    void drawNeckBlocker();

    Ref<ThreeDeeCurvableSleeveDisc> _baseForm;
    int _numDiscs = 0;
    double _tipHeight = 0;
    FloatArray _baseRads;
    PointArray _neckMaskPoints;
    Ref<Shape> _blocker;
    Ref<Sprite> _neckShell;
    Ref<ThreeDeePoint> _neckBlockerPoint;
    int _baseColor = 0;
};

} // namespace quillory::letter_v
