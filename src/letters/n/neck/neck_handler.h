#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "letters/n/neck/bow_tie.h"
#include "motion/chains/in_kin_chain.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/input/plane_translators.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierPath;
}

namespace quillory::letter_n {

class NoseHandler;

/// The long neck that grows under the N and carries it on its tip. Its middle line is a jointed chain that a
/// finger swings; a four-sided sleeve is laid along it, twisted and bent by two springs. A drag that starts
/// on the letter or the nose bends the N's head instead, and a press on the bow tie makes it nod.
class NeckHandler : public Object {
public:
    struct Config {
        Ref<ThreeDeePoint> anchor;
        double letterThickness = 0;
        int faceColor = 0;
        int sideColor = 0;
        Ref<Palette> bowtiePalette;
        Point2d alignmentOffset; ///< From the neck's tip to the letter's centre.
        DisplayObject* letter = nullptr;
        NoseHandler* nose = nullptr;
        ThreeDeePointList outline; ///< The letter's outline, inside which a drag bends the head.
        Invoker<void()> onNod;
    };

    static constexpr int NUM_SEGS = 25;
    static constexpr int NUM_RINGS = NUM_SEGS + 1;

    explicit NeckHandler(const Config& config);

    const Ref<DepthContainer>& getForm() const { return _container; }
    void setTouchActive(bool active);

    void setNeckGrow(double growth);
    void setBowtieGrow(double growth);
    void setNeckWidths(double share);
    void setBowtieFade(double fade);

    void step(const ThreeDeeTransform& transform, bool inNeckPhase);
    void updateRender(const ThreeDeeTransform& transform);

    Point3d getNeckTipPoint() const { return _neck->getSpinePoint(NUM_SEGS)->toPoint3d(); }
    const ThreeDeeTransform& getTipTransform() const { return _tipTransform; }
    double getNeckTipAngle() const;

    /// 0.5 at rest, toward 0 as the head nods down, above as it is bent up.
    double getLetterBend() const;
    double getTwistAtFrac(double frac) const;
    double getBendAtFrac(double frac) const;
    static double getTipAdjustForFrac(double frac) { return PI / 16 * (1 - frac); }

    void onJolt(double vel) { _spine->setNodeAngleVel(2, vel); }

    const Ref<BowTie>& bowtie() const { return _bowtie; }
    const Ref<ThreeDeeQuadSleeve>& sleeve() const { return _neck; }
    const Ref<InKinChain>& spine() const { return _spine; }
    bool doingLetterBend() const { return _doingLetterBend; }

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void onTouchRelease(const Ref<TouchTracker>& tracker);
    void onBowtieTouch(bool down);

    Point2d toChainCoords(Point2d model) const { return model + _totalOffset; }
    void stepNod();
    void stepDrag(double& letterBendTarget);
    void stepSprings(double letterBendTarget, double swing, bool inNeckPhase);
    void layRings();
    void sustainSounds(double swing);
    void renderSide(int side);
    void placeBowtie(const ThreeDeeTransform& transform);
    void drawSeam();

    Ref<InKinChain> _spine;
    Ref<BezierPath> _bezierPath;
    BezierPointAngleBatch _bezierPointBatch{NUM_RINGS, true};
    FloatArray _bezierFracs;
    Ref<ThreeDeeQuadSleeve> _neck;
    Point2d _totalOffset;
    Ref<BowTie> _bowtie;
    double _bowtieZ = 0;
    Ref<TouchHandler> _touchHandler;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    ThreeDeeTransform _tipTransform;
    SimpleOscillator _twistOscillatorX{0, 0, 0.03, 0.93};
    SimpleOscillator _twistOscillatorZ{0, 0, 0.03, 0.93};
    SimpleOscillator _letterBendOscillator{0, 0, 0.03, 0.93};
    Ref<BezierPath> _neckWidthPathBtm;
    Ref<BezierPath> _neckWidthPathTop;
    Ref<BezierPath> _neckThicknessPath;
    int _bowtieBandColorFront = 0;
    int _bowtieBandColorSide = 0;
    int _baseSideColr = 0;
    int _baseFrontColr = 0;
    bool _doingLetterBend = false;
    ThreeDeePointList _frontCheckPoints;
    Watch<DisplayObject> _noseRef;
    NoseHandler* _noseHandler = nullptr;
    bool _nodding = false;
    bool _nodInProgress = false;
    ProgCounter _nodCounter{20};
    FloatArray _initNeckBendAngles;
    FloatArray _nodBendAngles;
    Invoker<void()> _onNodCallback;
    Ref<DepthContainer> _container = make<DepthContainer>();
    Ref<Shape> _drawLayer = make<Shape>();
    double _growProg = 0;
};

} // namespace quillory::letter_n
