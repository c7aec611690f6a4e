#pragma once

#include "letters/p/parade/parade_decoration.h"
#include "motion/chains/in_kin_chain.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_p {

/// One springy feather of the shako's plume, a stroke that widens to a round tip.
class ShakoPlumeStrand : public ThreeDeeElement {
public:
    ShakoPlumeStrand(const Ref<ThreeDeePoint>& anchor, double scale, const BezierPath& path);

    void updateRender(double angle, Point2d push);
    const BezierPath& path() const { return *_renderBezier; }
    Point2d restTip() const { return _restTip; }

private:
    int _numPoints = 10;
    double _tipR = 0;
    FloatArray _widthArray;
    PointArray _upPoints;
    PointArray _downPoints;
    Ref<InKinChain> _inkinChain;
    double _baseBendAng = 0;
    Ref<BezierPath> _renderBezier;
    Point2d _restTip{};
};

/// The feathers, the one rooted furthest back on top.
class ShakoPlume : public ThreeDeePart {
public:
    ShakoPlume(const Ref<ThreeDeePoint>& anchor, double scale, int colorA, int colorB);

    void updateRender(double angle, Point2d lag);
    const Array<Ref<ShakoPlumeStrand>>& strands() const { return _strands; }

private:
    Array<Ref<ShakoPlumeStrand>> _strands;
};

/// A tall hat that widens upward, with a curved brim, a round badge on its side and a plume of feathers that
/// bend with the stem and trail when the marcher is dragged.
class Shako : public ParadeDecoration {
public:
    static constexpr int BRIM_POINTS = 25;

    void updateRender() override;
    const ShakoPlume& plume() const { return *_plume; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    void buildBrim(ParadeMember& member, double scale, int color);
    void drawSide();

    Ref<ThreeDeePoint> _localAnchor;
    Ref<ThreeDeePoint> _baseAnchor;
    Ref<ThreeDeeDisc> _baseFormBottom;
    Ref<ThreeDeeDisc> _baseFormTop;
    Ref<Shape> _bridge = make<Shape>();
    int _bridgeColor = 0;
    Ref<ThreeDeeCylinder> _medallion;
    ThreeDeePointList _brimPointsBase;
    ThreeDeePointList _brimPointsTip;
    Array<Ref<ThreeDeeLooseShape>> _brimShapes;
    Ref<ShakoPlume> _plume;
    ThreeDeeTransform _localTrans;
    SimpleOscillator2d* _motionTracker = nullptr;
};

} // namespace quillory::letter_p
