#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "geometry/morph/bezier_shape_with_spine.h"
#include "motion/bounces/simple_gravity_swing.h"
#include "motion/webs/node_web.h"
#include "timing/bounce_counter.h"
#include "timing/prog_counter.h"

#include <array>

namespace quillory {
class CoordTranslator;
class DisplayObject;
class TouchHandler;
} // namespace quillory

namespace quillory::letter_m {

/// The monster's body: a springy web shaped like an M, two legs joined by a bridge, with two antennae on
/// top, which a finger can grab, lift, stretch and throw, and which stands on the ground. The outlines of the
/// legs, the bridge and the mouth blend from the letter's to the monster's, breathe, open and bend, and
/// are bound to curves through the web's nodes.
///
/// Units are the stage's in the web's plane, x to the right and y up; the ground is y = 0.
class MonsterModel : public Object {
public:
    static constexpr double MAX_DRAG_SPEED = 25;
    static constexpr double ANTENNA_TIP_RADIUS = 36;
    static constexpr double GRAVITY = -1.75;

    MonsterModel();

    void initTouch(DisplayObject& touchSpace, DisplayObject& touched, Ref<CoordTranslator> translator);
    void setTouchActive(bool on) { spine->setTouchActive(on); }
    const Ref<TouchHandler>& getTouchHandler() const { return spine->getTouchHandler(); }
    bool isDragging() const { return spine->isDragging(); }

    /// Keeps every node within these limits: the ground and the edges of the stage.
    void setBounds(const Bounds& bounds);

    /// Held open this frame.
    void setMouthOpen(bool held);
    double getOpenFrac() const { return _mouthOpenCounter.getProg(); }
    bool getMouthOpenEnough() const { return getOpenFrac() > 0.5; }
    void lockOpen() { _lockedOpen = true; }

    /// An antenna's tip is held and has been pulled out beyond its rest length.
    bool antennaIsDragging(int index) const { return _antennaDragging[index]; }

    /// 0 leaves an antenna's tip floating up, 1 lets it hang with the rest of the body.
    void setAntennaWeight(double left, double right);

    /// 0 is the letter's shape, 1 the monster's.
    void setBlend(double fraction) { _blendProg = fraction; }
    double getBlendProg() const { return _blendProg; }
    void setZoomBlend(double fraction) { zoomBezierBlend->setProg(fraction); }

    void step();

    bool isTouchingGround() const { return _touchingGround; }
    double getYOffset() const { return _yOffset; }
    Point2d getTotalMotion() const { return spine->getTotalVel(); }
    double getLegKickAngle(int index) const { return kickOscillators[index].getAngle(); }
    const Ref<BezierPath>& getAntennaPath(int index) const { return antennaPaths[index]; }
    const Ref<Node>& getAntennaTip(int index) const { return antennaNodes[index][1]; }

    const Ref<PointSet>& getLeftLegPoints() const { return leftLegBezierShape->getSkinPoints(); }
    const Ref<PointSet>& getRightLegPoints() const { return rightLegBezierShape->getSkinPoints(); }
    const Ref<PointSet>& getBridgePoints() const { return bridgeBezierShape->getSkinPoints(); }
    const Ref<PointSet>& getMouthPoints() const { return mouthBezierShape->getSkinPoints(); }
    int getLeftLegInitVertex() const { return leftLegBezierShape->getInitVertex(); }
    int getRightLegInitVertex() const { return rightLegBezierShape->getInitVertex(); }
    int getBridgeInitVertex() const { return bridgeBezierShape->getInitVertex(); }
    int getMouthInitVertex() const { return mouthBezierShape->getInitVertex(); }
    const Ref<PointDistroHandler>& getLegPointDistro() const { return _legPointDistro; }
    const Ref<PointDistroHandler>& getBridgePointDistro() const { return _bridgePointDistro; }
    const Ref<PointDistroHandler>& getMouthPointDistro() const { return _mouthPointDistro; }

    const Ref<NodeWeb>& getWeb() const { return spine; }

private:
    void buildSkinGroups();
    void buildSpine(double width, double height);
    void makeLegConnector(const Ref<Node>& top, const Ref<Node>& mid, const Ref<Node>& btm,
                          Ref<NodeConnector>& connector);
    Ref<NodeConnector> connect(const Ref<Node>& a, const Ref<Node>& b);
    void makeAntenna(int index, double side, const Ref<Node>& topSide, const Ref<Node>& midSide);
    void bindOutlines();

    void stepGravity();
    void stepMouth();
    void stepBend();
    void updateOutlineBlends();
    void stepStiffness();
    void modulateKnee(const Node& knee, NodeConnector& connector, double side) const;
    void stepAntennae();
    void updateSpineCurves();
    void updateOutlines();
    void stepGround();
    void stepFeet();
    void sustainMoveSound() const;
    bool antennaIsHeld(int index) const;
    bool nodeIsHeld(const Node& node) const;

    Ref<NodeWeb> spine = make<NodeWeb>();
    Ref<Node> topNodeLeft, topNodeCenter, topNodeRight;
    Ref<Node> midNodeLeft, midNodeCenter, midNodeRight;
    Ref<Node> btmNodeLeft, btmNodeRight;
    NodeList leftNodes, rightNodes, footNodes;
    Ref<NodeConnector> legConnectorLeft, legConnectorRight, btmConnector;
    std::array<std::array<Ref<Node>, 2>, 2> antennaNodes; ///< Base and tip, left then right.
    Array<Ref<NodeConnector>> antennaBaseConnectors;
    double _antennaLength = 0;
    std::array<double, 2> _antennaGravs{};
    std::array<bool, 2> _antennaDragging{};
    std::array<SimpleGravitySwing, 2> kickOscillators;
    ProgCounter stretchCounter{30};
    BounceCounter _mouthOpenCounter{0.05, 0.8};
    ProgCounter _mouthTimeoutCounter{90};
    bool _mouthOpen = false;
    bool _lockedOpen = false;
    double _breathingOsc = 0;
    double bendFactor = 0.5;
    bool _touchingGround = false;
    double _yOffset = 0;
    Bounds _baseBounds;
    Ref<CoordTranslator> _touchTranslator;

    Ref<BezierGroup> initSkinGroup;
    Ref<BezierGroupBlended> breathingSkinGroup;
    Ref<BezierGroupBlended> zoomBezierBlend;
    Ref<BezierGroupBlended> mouthOpenGroup;
    Ref<BezierGroupBlended> endSkinGroup;
    Ref<BezierGroup> _blendedWorkGroup;
    double _blendProg = 0;

    Ref<BezierPath> legCurveLeft = NodeSystem::getEmptyBezierPathForNumNodes(3);
    Ref<BezierPath> legCurveRight = NodeSystem::getEmptyBezierPathForNumNodes(3);
    Ref<BezierPath> bridgeCurve = NodeSystem::getEmptyBezierPathForNumNodes(4);
    std::array<Ref<BezierPath>, 2> antennaPaths{NodeSystem::getEmptyBezierPathForNumNodes(3),
                                                NodeSystem::getEmptyBezierPathForNumNodes(3)};
    Ref<BezierPath> leftLegCurveSpine, rightLegCurveSpine, bridgeCurveSpine;
    Ref<BezierShapeWithSpine> leftLegBezierShape, rightLegBezierShape, bridgeBezierShape, mouthBezierShape;
    Ref<PointDistroHandler> _legPointDistro, _bridgePointDistro, _mouthPointDistro;
    double _height = 0;
};

} // namespace quillory::letter_m
