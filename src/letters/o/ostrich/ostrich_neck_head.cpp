/*
 * Draws the ostrich's neck and head in 3D. The neck is two overlapping tubes, dark and light,
 * whose rings are strung along a curve fitted to the points it is given, with a dome where they
 * meet. The head is a set of labelled circles joined by filled bridges, with an eye and a mouth
 * line laid over them. One bridge runs to a marker circle on the point passed in as the neck's
 * end, so that point must be in place before the head is rendered.
 */
#include "letters/o/ostrich/ostrich_neck_head.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/color_tools.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "motion/webs/node_system.h"
#include "parts/stacked_disc_eye.h"
#include "runtime/system_config.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_maths.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

// Fewer rings on weaker devices, more on stronger ones. The count is fixed when the neck is built,
// and the profile and both tubes are sized from it.
int neckSamples() {
    if (SystemConfig::isPhoneBelow(3)) return 24;
    if (SystemConfig::iPadEquivalentAtLeast(6)) return 96;
    return 48;
}

constexpr double DARK_SHARE = 0.15;
constexpr double PROFILE_SCALE_Y = 0.5;
constexpr double CAP_TURN = -PI / 8;

constexpr double HEAD_SHIFT_X = 3;
constexpr double EYE_RADIUS = 16;
constexpr double EYE_BULGE = 8;
constexpr double GLINT_RADIUS = 5;
constexpr int EYE_DISCS = 5;
constexpr int MOUTH_STEPS = 24;
constexpr double MOUTH_SCALE = 2.25;
constexpr double MOUTH_START = 10;
constexpr int MOUTH_NEAR_SIDE = 19;

} // namespace

// With 48 samples, 7 are dark and 42 light. The dark tube has 8 rings on samples 0 to 7 and the
// light one takes samples 6 to 47, so the two overlap and leave no gap at the colour change.
OstrichNeck3d::OstrichNeck3d(const Ref<ThreeDeePoint>& anchor, int numNodes)
    : _numNeckPoints(neckSamples()),
      _numDarkPoints(static_cast<int>(std::floor(DARK_SHARE * _numNeckPoints))),
      _numLightPoints(_numNeckPoints - _numDarkPoints + 1),
      _neckBezier(NodeSystem::getEmptyBezierPathForNumNodes(numNodes)),
      _bezierBatch(std::make_unique<BezierPointAngleBatch>(_numNeckPoints, true)) {
    // The profile has to be read before the rings below take their radii from it.
    readProfile();
    _neckFormDark = make<ThreeDeeCurvableSleeveSphere>(anchor, _numDarkPoints + 1, false);
    for (int i = 0; i <= _numDarkPoints; ++i)
        _neckFormDark->setSegRad(i, _neckRads[i]);
    _neckFormLight = make<ThreeDeeCurvableSleeveSphere>(anchor, _numLightPoints, false);
    for (int i = 0; i < _numLightPoints; ++i)
        _neckFormLight->setSegRad(i, _neckRads[i + _numDarkPoints - 1]);
    _neckCap = make<ThreeDeeDome>(_neckFormLight->getSegPoint(0), _neckRads[_numDarkPoints]);
}

// Defined here because a unique_ptr can only delete its BezierPointAngleBatch where that type is
// complete.
OstrichNeck3d::~OstrichNeck3d() = default;

/// The neck's thickness and the bend of its middle line, along its length.
void OstrichNeck3d::readProfile() {
    const Ref<BezierPath> back = DataManager::getBezierPath("O_ostrichNeck", "back");
    const Ref<BezierPath> front = DataManager::getBezierPath("O_ostrichNeck", "front");
    for (const Ref<BezierPath>& edge : {back, front}) {
        edge->zeroX();
        edge->scalePointsY(PROFILE_SCALE_Y);
    }
    for (int i = 0; i < _numNeckPoints; ++i) {
        const double along = i / static_cast<double>(_numNeckPoints - 1);
        const double b = back->getYForXFrac(along);
        const double f = front->getYForXFrac(along);
        // The gap between the halved edges is the radius, and their negated mean shifts the middle
        // line. Edges drawn at 20 and -12 become 10 and -6, giving radius 16 and offset -2.
        _neckRads.push(std::abs(f - b));
        _neckOffsets.push(-(f + b) / 2);
    }
}

Ref<ThreeDeePoint> OstrichNeck3d::getEndPoint() const {
    return _neckFormLight->getSegPoint(_numLightPoints - 1);
}

double OstrichNeck3d::getEndRad() const {
    return _neckFormLight->getSegRad(_numLightPoints - 1);
}

void OstrichNeck3d::setColors(int light, int lightTop, int dark) {
    const int segments = _numLightPoints - 1;
    for (int i = 0; i < segments; ++i) {
        // The first tenth of the tube keeps the plain light colour, then it blends toward the top
        // colour. With 42 rings, segments 0 to 4 get shade 0 and segment 40, the last, gets 1.
        const double shade =
            Curves::easeOut(clampToUnit(i * (10.0 / 9.0) / (_numLightPoints - 2) - 1.0 / 9.0));
        _neckFormLight->setSegColor(i, blendColors(light, lightTop, shade));
    }
    _neckFormDark->setColor(dark);
    _neckCap->setColors(dark, light);
}

// Fits the curve to the given points, samples it evenly for the rings, and only then locates and
// renders the tubes, since they draw from the ring positions set here.
void OstrichNeck3d::updateRender(const ThreeDeeTransform& transform, const PointArray& neckPoints,
                                 double roll) {
    NodeSystem::updateBezierPathFromNodeArray(*_neckBezier, neckPoints);
    const PointAnglePairs& samples = _bezierBatch->processPointsAndAngles(*_neckBezier);
    // Moves a sample square to the curve's direction, by the profile's offset.
    const auto offsetAt = [&](int sample, int offsetIndex) {
        const PointAnglePair& along = samples[sample];
        return along.pt + polarToPoint(_neckOffsets[offsetIndex], along.ang + HALF_PI);
    };
    for (int i = 0; i <= _numDarkPoints; ++i)
        _neckFormDark->setSegPos(i, offsetAt(i, i));

    // This is the last sample, 7 + 42 - 2 = 47 in the case of 48. It is found before the loop
    // because each ring's swing is measured from it.
    const Point2d top = offsetAt(_numDarkPoints + _numLightPoints - 2, _numLightPoints - 1);
    for (int i = 0; i < _numLightPoints; ++i) {
        const int sample = _numDarkPoints + i - 1;
        const Point2d place = offsetAt(sample, i);
        _neckFormLight->setSegPos(i, place);
        // Rolling the head bows the upper half of the neck sideways. Samples up to the middle
        // clamp to 0, and the top ring stays put because its distance to itself is 0.
        const double swing = Curves::easeIn(clampToUnit(2.0 * sample / (_numNeckPoints - 1) - 1));
        _neckFormLight->getSegPoint(i)->y = swing * std::sin(roll) * pointDistance(place, top);
    }
    const double jointAngle = samples[_numDarkPoints - 1].ang;

    for (const Ref<ThreeDeeCurvableSleeveSphere>& tube : {_neckFormDark, _neckFormLight}) {
        tube->customLocate(transform);
        tube->customRender(transform);
    }
    // The dome is turned to the curve's angle at the light tube's first ring, the point it sits
    // on. It is located after the tube for that reason, and with the unturned transform so that
    // only its facing changes.
    ThreeDeeTransform capTurn(transform);
    capTurn.insertRotation(rote3dAboutY(jointAngle));
    capTurn.insertRotation(rote3dAboutZ(CAP_TURN));
    _neckCap->customLocate(transform);
    _neckCap->customRender(capTurn);
}

OstrichHead3d::OstrichHead3d(const Ref<ThreeDeePoint>& anchor, const Ref<ThreeDeePoint>& neckEnd,
                             double neckEndRadius)
    : OstrichLimb3d(anchor), _neckEndMarker(make<ThreeDeeCircle>(neckEnd, neckEndRadius)),
      _overlay(make<Shape>()) {
    Ref<ObjPosSet> places = DataManager::getObjPosSet("O_ostrichHead");
    // Shifted before the circles are read, so all of them move together.
    places->shiftPositions(HEAD_SHIFT_X, 0);
    initForms(*places);
    for (const char* control : {"btmBaseToNeck", "beakBaseToBtmTipJoint", "neckToBtmBase",
                                "beakBaseToTopTipJoint", "beakTopTipToBaseJoint", "beakBtmTipToBaseJoint"})
        hideForm(control);

    const Ref<ThreeDeeCircle>& skull = getForm("base");
    _eye =
        addFgClip(make<StackedDiscEye>(skull->anchorPoint, EYE_RADIUS, EYE_BULGE, GLINT_RADIUS, EYE_DISCS));
    // Set out to the skull's side by its radius, which is known only once initForms has run.
    _eye->setCoords(3, -skull->r, -2);
    addFgClip(_overlay);
    buildMouthLine();
}

/// Along one side of the beak from its corner to the tip, across, and back along the other side.
void OstrichHead3d::buildMouthLine() {
    const Ref<BezierPath> top = DataManager::getBezierPath("O_ostrichMouth", "topView");
    const Ref<BezierPath> side = DataManager::getBezierPath("O_ostrichMouth", "sideView");
    for (int n = 0; n < MOUTH_STEPS; ++n) {
        const double along = n / static_cast<double>(MOUTH_STEPS - 1);
        const Point2d edge = top->getPointAtFrac(1 - along);
        const double drop = side->getYForXFrac(along);
        const double x = MOUTH_START + MOUTH_SCALE * edge.x;
        // One point goes to the front of the list and its mirror to the back, so the line grows
        // outward from the middle. The first pair ends up at 23 and 24 and the last at 0 and 47.
        _mouthLinePoints.insert(0, make<ThreeDeePoint>(anchorPoint, x, MOUTH_SCALE * edge.y, -drop));
        _mouthLinePoints.push(make<ThreeDeePoint>(anchorPoint, x, -MOUTH_SCALE * edge.y, -drop));
    }
}

void OstrichHead3d::setPalette(int base, int mouth, int eye, int glint) {
    _baseColor = base;
    _mouthColor = mouth;
    // Hidden control circles are coloured too, which does no harm as they are off the display. The
    // bridges and the mouth line take up their colours at the next render.
    for (const Ref<ThreeDeeCircle>& form : forms())
        form->setColor(base);
    _eye->setColors(eye, glint);
}

Array<Ref<ThreeDeeCircle>> OstrichHead3d::getShadowSources() const {
    return {getForm("btmBase"), getForm("beakBaseToBtmTipJoint")};
}

void OstrichHead3d::customRender(const ThreeDeeTransform& transform) {
    // The marker is only located, never rendered: it serves as the far end of the neck bridge.
    _neckEndMarker->customLocate(transform);
    renderForms(transform);
    // A quarter turn about z makes the eye face out from the side of the skull, while its position
    // still follows the plain transform.
    ThreeDeeTransform eyeTurn(transform);
    eyeTurn.insertRotation(rote3dAboutZ(-HALF_PI));
    _eye->customLocate(transform);
    _eye->customRender(eyeTurn);
    updateDepths();

    // These bridges fill the upper beak, the lower beak, the space between skull and jaw, and the
    // join to the neck. They need the circles already located above.
    Graphics& pen = graphics();
    pen.clear();
    const auto form = [this](const char* label) -> const ThreeDeeCircle& { return *getForm(label); };
    pen.beginFill(_baseColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(pen, form("base"), form("beakBaseToTopTipJoint"),
                                                         form("beakTopTipToBaseJoint"), form("beakTipTop"));
    pen.beginFill(_baseColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(pen, form("btmBase"), form("beakBaseToBtmTipJoint"),
                                                         form("beakBtmTipToBaseJoint"), form("beakTipBtm"));
    pen.beginFill(_baseColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleSimple(pen, form("base"), form("btmBase"));
    pen.beginFill(_baseColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(pen, form("btmBase"), form("btmBaseToNeck"),
                                                         form("neckToBtmBase"), *_neckEndMarker);
    drawMouthLine(transform);
}

/// The near side and the tip always; the far side only where it is nearer than the lower tip.
void OstrichHead3d::drawMouthLine(const ThreeDeeTransform& transform) {
    // All points are located first, because each segment reads the depth of both its ends.
    for (const Ref<ThreeDeePoint>& point : _mouthLinePoints)
        point->customLocate(transform);
    Graphics& pen = _overlay->graphics();
    pen.clear();
    const double tipDepth = getForm("beakTipBtm")->anchorPoint->depth();
    for (int i = 0; i < 28; ++i) {
        const ThreeDeePoint& from = *_mouthLinePoints[i];
        const ThreeDeePoint& to = *_mouthLinePoints[i + 1];
        // Segments 0 to 18 are drawn whatever their depth. Segments 19 to 27, which include the
        // middle one from 23 to 24, need both ends deeper in value than the lower beak's tip, so a
        // segment that straddles that depth is left out whole.
        if (i < MOUTH_NEAR_SIDE || (from.depth() > tipDepth && to.depth() > tipDepth))
            ThreeDeeDrawUtil::drawLine(pen, from, to, 1, _mouthColor);
    }
}

} // namespace quillory::letter_o
