/*
 * Cuts the letter into level slices once, bends them along a blended spine whenever the curl
 * changes, and draws the result once for each blade round the hub. In each frame, step settles the
 * spin, the springs and the flight, and customRender turns that state into positions: the stem's
 * end first, then the stem, hub and blades that depend on it. The constructor's order matters,
 * since the stem end and axle points must exist before the hub, outline points and touch
 * translator are hung on them. Popping moves the blades from the shared spin to angles of their
 * own.
 */
#include "letters/p/pinwheel/pinwheel_handler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/input/plane_translators.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

constexpr double STEM_LOW = 1000; ///< The stem's foot lies this far below its pivot.
constexpr double HUB_RADIUS = 24;
constexpr double HUB_LENGTH = 16;
constexpr double HUB_TOUCH_RADIUS = 50;
constexpr int STEM_SLICES = 60;
constexpr int BOWL_SLICES = 20;
/// How far the outer slices of a blade swing sideways when it is fully curled.
constexpr double CURL_SWING = 100;
constexpr double TICKS_PER_HALF_TURN = 5;

/// Cuts the path with level lines between the heights of two of its points, spread by the curve, and keeps
/// the outermost two crossings of each: the right one as A, the left one as B.
Array<PointPair> getPointWidths(const BezierPath& path, int count, int indexA, int indexB,
                                double (*curve)(double)) {
    const double yA = path.getPoint(indexA)->y;
    const double yB = path.getPoint(indexB)->y;
    Array<PointPair> pairs;
    for (int i = 0; i < count; ++i) {
        // The curve's 0 to 1 is squeezed into 0.001 to 0.999, which keeps the lines off the two
        // end points themselves. Between heights 0 and -100 the first line lies at -0.1 and the
        // last at -99.9. A single slice uses curve(0), which avoids a division by zero.
        const double t = curve(count < 2 ? 0 : ratio(i, count - 1)) * 0.998 + 0.001;
        const double y = blendNumbers(yA, yB, t);
        const PointArray hits = BezierUtil::getIntersectionsWithLine(path, 0, y, 0);
        // A level with fewer than two crossings has no width and is left out, so the result can
        // hold fewer than count pairs.
        if (hits.count() < 2) continue;
        const auto [left, right] = std::ranges::minmax(hits, {}, [](Point2d p) { return p.x; });
        pairs.push({right, left});
    }
    return pairs;
}

double noCurve(double x) {
    return x;
}

} // namespace

PinWheelHandler::PinWheelHandler(const Ref<ThreeDeePoint>& anchor, const BezierGroup& letter, Colors colors,
                                 double stemRadius, Invoker<void()> onHubTouch)
    : ThreeDeePart(anchor), _onHubTouchCallback(std::move(onHubTouch)), _stemR(stemRadius) {
    // The 200 in y cancels the 200 by which the stem's last segment turns toward the viewer, so at
    // rest the hub sits on the part's own anchor.
    _swivelPoint = make<ThreeDeePoint>(anchorPoint, 0, 200, 0);
    _stemColor = colors.pinwheel.getColor("stem");
    buildStem();
    _hub = make<ThreeDeeCylinder>(_stemEndPoint, HUB_RADIUS, HUB_LENGTH, Vector3D::Y_AXIS);
    _hub->setAY(-HUB_LENGTH / 2);
    _hub->setColors(colors.pinwheel.getColor("hub.face"), colors.pinwheel.getColor("hub.side"),
                    colors.pinwheel.getColor("hub.side"));
    _axlePoint = make<ThreeDeePoint>(_stemEndPoint);
    addBgClip(_stemLayer);
    addBgClip(_backShape);
    addBgClip(_frontShape);
    addBgClip(_patchShape);
    addFgClip(_hub);

    const Ref<BezierGroup> form = letter.clone();
    buildBladeOutline(*form);

    const Ref<Palette> paper = colors.paper.copy();
    paper->sortContents();
    Array<std::string> keys = paper->getAllKeys();
    keys.reverse();
    const Bounds bounds = form->getBounds(20);
    const Point2d middle{(bounds.xMin + bounds.xMax) / 2, -2.0 / 3 * bounds.height()};
    for (int i = 0; i < NUM_BLADES; ++i) {
        // With fewer than five keys the colours come round again: three keys give the blades keys
        // 0, 1, 2, 0, 1. There must be at least one key, as the index is a remainder by their
        // count, and each needs a ".light" entry.
        _blades.push(PinwheelBlade(paper->getColor(keys[i % keys.count()] + ".light")));
        _bladeAnchorHandlers.push(PinWheelAnchorHandler(_stemEndPoint, middle));
    }
    buildTouches();
    setCurlProg(0);
    // The starting spin of PI gives index 5. Taking it here keeps the first step from ticking
    // merely because the stored index was still 0.
    _lastSpinTickIndex = floorToInt(_spin * TICKS_PER_HALF_TURN / PI);
}

/// The stem rises 1000 from its foot to the pivot and then turns 200 toward the viewer, ending at the hub.
void PinWheelHandler::buildStem() {
    // The chain lives in a flat plane of its own: its x later becomes depth and its y height. The
    // three angles are turns from one segment to the next, so the second runs straight on and the
    // third bends a quarter turn.
    _stemModel = make<InKinChain>(0, 0);
    _stemModel->addNode(500, HALF_PI);
    _stemModel->addNode(500, 0);
    _stemModel->addNode(200, HALF_PI);
    _stemModel->gravMag = 0;
    _stemModel->resetNodeAngles();
    _stemEndPoint = make<ThreeDeePoint>(_swivelPoint);
    _stemModel->createRenderBezier();
}

/// The blade is the letter sliced level: its stem finely, and its bowl in three bands, thickest where the
/// outline turns. Each band becomes one closed outline of points on the axle.
void PinWheelHandler::buildBladeOutline(const BezierGroup& letter) {
    const BezierPath& stem = *letter.getPath("stem");
    const BezierPath& bowl = *letter.getPath("upperRight");
    _shapePointSets.push(getPointWidths(stem, STEM_SLICES, 2, 3, noCurve));
    _shapePointSets.push(getPointWidths(bowl, BOWL_SLICES, 8, 9, curveEaseOut));
    _shapePointSets.push(getPointWidths(bowl, BOWL_SLICES, 5, 7, curveScurve));
    _shapePointSets.push(getPointWidths(bowl, BOWL_SLICES, 3, 4, curveEaseIn));

    const Ref<BezierPath> straight = DataManager::getBezierPath("P_pinwheelSpine", "straight");
    const Ref<BezierPath> curved = DataManager::getBezierPath("P_pinwheelSpine", "curved");
    straight->zeroPoints();
    // Only the straight spine is stretched, to the height of the stem's first point, so that the
    // flat blade keeps the letter's length.
    straight->scalePointsX(std::abs(stem.getPoint(0)->y) / straight->getLastPoint()->x);
    curved->zeroPoints();
    _spineBlender = make<BezierPathBlended>(straight, curved);

    const Array<PointPair>& stemSlices = _shapePointSets.first();
    // Heights are measured from the first stem slice, for the bowl bands too, so each band bends
    // together with the stem beside it. _maxW becomes a divisor, so the first and last stem slices
    // must differ in height.
    _initW = stemSlices.first().pointA.y;
    _maxW = _initW - stemSlices.last().pointA.y;

    for (const auto& pairs : _shapePointSets) {
        const int count = pairs.count();
        ThreeDeePointList& outline = _allPointSets.push({});
        outline.setLength(2 * count);
        // The left points run backward and the right ones forward, which makes a closed ring. With
        // three slices, indices 2, 1, 0 hold the left points of slices 0, 1, 2, and indices 3, 4,
        // 5 hold the right ones.
        for (int i = 0; i < count; ++i) {
            outline[count - 1 - i] = make<ThreeDeePoint>(_axlePoint);
            outline[count + i] = make<ThreeDeePoint>(_axlePoint);
        }
        _allPoints.concat(outline);
    }

    const ThreeDeePointList& s = _allPointSets.first();
    // The indices below count on all 60 stem slices having been kept: left points fill 0 to 59
    // from the last slice to the first, right points 60 to 119.
    const int n = STEM_SLICES;
    const int patchTop = static_cast<int>(n * 0.86);
    const int patchFoot = static_cast<int>(n * 0.7);
    // The patch starts at left point 51 (slice 8), takes right points 60 to 77 (slices 0 to 17),
    // then returns along left points 42 to 50 (slices 17 to 9). That cuts the corner off
    // diagonally.
    _patchPoints.push(s[patchTop]);
    for (int i = n; i < 2 * n - patchFoot; ++i)
        _patchPoints.push(s[i]);
    for (int i = patchFoot; i < patchTop; ++i)
        _patchPoints.push(s[i]);
    // The shadow fills the corner that the patch leaves out: left points 52 to 59, which are
    // slices 7 to 0, closed by the right point of slice 0.
    for (int i = static_cast<int>(n * 0.875); i < n; ++i)
        _shadowPoints.push(s[i]);
    _shadowPoints.push(s[n]);
}

void PinWheelHandler::buildTouches() {
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(_stemEndPoint);
    _bladeTouchHandler = make<TouchHandler>(*this, std::nullopt, bind(&PinWheelHandler::onTouch),
                                            TouchHandler::Callback{}, "pinwheelBlades");
    _bladeTouchHandler->setTranslator(_touchTranslator);
    _bladeTouchHandler->setPickup(true);
    _bladeTouchHandler->setSticky(false);
    _hubTouchHandler = make<TouchHandler>(
        *this, TouchInterface(bind(&PinWheelHandler::hitTestHub), TouchDepthHandler::maxDepth),
        bind(&PinWheelHandler::onHubTouch), TouchHandler::Callback{}, "pinwheelHub");
}

void PinWheelHandler::setCurlProg(double prog) {
    _formProg = curveScurve(prog);
    updateCurl();
}

void PinWheelHandler::setUncurlProg(double prog) {
    _formProg = 1 - prog;
    updateCurl();
}

void PinWheelHandler::setTouchActive(bool active) {
    _bladeTouchHandler->setActive(active, active);
    _hubTouchHandler->setActive(active);
}

void PinWheelHandler::updateCurl() {
    static const IntArray angleModes{0, 1, 1};
    _spineBlender->setProg(_formProg, {.polarSegments = true, .angleModes = &angleModes});
    // The blend changes the spine's length, so it is measured again after setProg and before the
    // slices ask for points by fraction.
    _spineBlender->initNormalize();
    for (int i = 0; i < _shapePointSets.count(); ++i)
        updateOutlineFromSpine(_shapePointSets[i], _allPointSets[i], curveScurve(_formProg));
}

/// Each slice lies along the spine by its height: the spine's length becomes the blade's, its bend the
/// blade's depth. The letter is turned over, pushed out from the axle, and swings sideways further along.
void PinWheelHandler::updateOutlineFromSpine(const Array<PointPair>& pairs, ThreeDeePointList& outline,
                                             double curl) {
    const double swing = curveEaseOut(curl);
    const int count = pairs.count();
    for (int i = 0; i < count; ++i) {
        const PointPair& pair = pairs[i];
        const double along = (_initW - pair.pointA.y) / _maxW;
        const Point2d onSpine = _spineBlender->getNormalizedPointAtFrac(along);
        // Both points of a slice share one spine point and differ only in x. Halfway along a fully
        // curled blade, out is 24 + 50 = 74, so a point at x 10 goes to -84.
        const double out = OFFSET_X + CURL_SWING * along * swing;
        outline[count + i]->setCoords(-(out + pair.pointA.x), onSpine.y, -onSpine.x);
        outline[count - 1 - i]->setCoords(-(out + pair.pointB.x), onSpine.y, -onSpine.x);
    }
}

void PinWheelHandler::onTouch(const Ref<TouchTracker>& tracker) {
    const Point2d at = tracker->getCoords();
    // Keeping the angle between finger and wheel lets the wheel be picked up anywhere without
    // jumping to the finger.
    _initTouchAngleDiff = angleDifference(std::atan2(at.y, at.x), _spin);
}

void PinWheelHandler::onHubTouch(const Ref<TouchTracker>&) {
    const Invoker<void()> callback = _onHubTouchCallback;
    // The member is cleared before the call, so another touch during the callback can't run it
    // again; the local copy keeps it callable.
    _onHubTouchCallback.clear();
    callback();
}

bool PinWheelHandler::hitTestHub(double x, double y, bool) const {
    // The centre is the one stored by the last customRender, and the circle stays 50 wide in
    // radius whatever size the hub is drawn.
    return pointDistance(Point2d{x, y}, _stemEndGlobalCoords) < HUB_TOUCH_RADIUS;
}

void PinWheelHandler::step() {
    _breezeOscillatorA.step();
    _breezeOscillatorB.step();
    spinWithFingerOrBreeze();
    _spin += _spinVel;
    if (!_bladesPopping) tickTenthsOfATurn();
    sustainSound("pinwheel.spin.rolling", std::abs(_spinVel) * 10);
    for (int i = 0; i < NUM_BLADES; ++i)
        _blades[i].step(getRotationForIndex(i));
    if (_bladesPopping) {
        _popShadowFadeCounter.step();
        for (auto& handler : _bladeAnchorHandlers)
            handler.step();
        dropHub();
    }
    // The stem and the wobble step last, so a push from the finger in this frame already counts.
    _stemModel->step();
    _leftRightWobble.step();
}

/// A finger turns the wheel after its angle round the hub, and its speed bends the stem and swings the
/// wheel. Otherwise the breeze turns a curled wheel, up to 0.06 a frame.
void PinWheelHandler::spinWithFingerOrBreeze() {
    if (_bladeTouchHandler->isEngaged()) {
        const Point2d at = _bladeTouchHandler->getCoords();
        const double angle = std::atan2(at.y, at.x);
        // The wheel closes a fifth of the gap each frame. Grabbed at 1.0 with the spin at 0.4, it
        // keeps 0.6 between them; a finger moved to 1.5 leaves a gap of 0.5 and gives a speed of
        // 0.1.
        _spinVel = 0.2 * angleDifference(angleDifference(angle, _spin), _initTouchAngleDiff);
        const double speed = pointLength(_bladeTouchHandler->getCurrTracker()->getVel());
        // Movement above or below the hub bends the stem, and movement beside it swings the wheel.
        // At speed 240, straight above an untilted hub, the bend is -0.01 for the last joint and
        // half that for the one before.
        const double bend = std::sin(angle) * std::cos(_stemTilt) * (-speed / 24000);
        _stemModel->addNodeAngleVel(2, bend);
        _stemModel->addNodeAngleVel(1, bend / 2);
        _leftRightWobble.addLinearVel(std::cos(angle) * std::cos(_leftRightWobble.getPos()) * speed / 4800);
        return;
    }
    const double breeze = _breezeOscillatorA.getVal() + _breezeOscillatorB.getVal();
    // Only 1.5 percent of the difference is made up each frame, so a wheel let go by a finger
    // coasts for a while. At no curl the target is 0 and the spin dies away.
    _spinVel = blendNumbers(_spinVel, breeze * 0.03 * _formProg * curveScurve(_formProg), 0.015);
}

void PinWheelHandler::tickTenthsOfATurn() {
    const int tick = floorToInt(_spin * TICKS_PER_HALF_TURN / PI);
    // Only a change of index counts, so a frame that passes several marks still ticks once, and
    // turning backward ticks as well.
    if (tick == _lastSpinTickIndex) return;
    _lastSpinTickIndex = tick;
    fireSoundAtVolume("pinwheel.spin.tick", 1);
}

/// The hub falls, tumbling about a tilted axis.
void PinWheelHandler::dropHub() {
    // The pull comes before the drag, which limits the fall to 17.15 a frame: (17.15 + 0.35) *
    // 0.98 is 17.15.
    _hubVel.z -= 0.35;
    _hubVel = _hubVel * 0.98;
    _hubPopPos = _hubPopPos + _hubVel;
    _hub->setCoords(_hubPopPos);
    // The two quarter-of-PI turns cancel but for the axis they tilt, leaving PI / 32 a frame about
    // a diagonal, or a full turn in 64 frames.
    _hubTransform.pushRotation(rote3dAboutZ(PI / 4));
    _hubTransform.pushRotation(rote3dAboutX(PI / 32));
    _hubTransform.pushRotation(rote3dAboutZ(-PI / 4));
}

double PinWheelHandler::getRotationForIndex(int index) const {
    if (_bladesPopping) return _bladeAnchorHandlers[index].getCurrRote();
    // The fan opens evenly on both sides of the middle blade, which stays at _spin. With no spread
    // all blades coincide; at full spread and a spin of PI they stand at 36, 108, 180, 252 and 324
    // degrees.
    return _spin - PI * _spreadProg + (TWO_PI * index + PI) * _spreadProg / NUM_BLADES;
}

/// The blade is twisted, then turned to its angle, then tilted with the stem, then viewed.
void PinWheelHandler::configTransformForIndex(const ThreeDeeTransform& view, ThreeDeeTransform& out,
                                              int index) const {
    out = view;
    out.insertRotation(rote3dAboutX(_stemTilt));
    out.insertRotation(rote3dAboutY(getRotationForIndex(index)));
    if (_bladesPopping) out.insertRotation(rote3dAboutZ(_bladeAnchorHandlers[index].getCurrTwist()));
}

void PinWheelHandler::popOffBlades() {
    // The angles must be handed over before the flag is set, because getRotationForIndex reads the
    // handlers from then on.
    for (int i = 0; i < NUM_BLADES; ++i)
        _bladeAnchorHandlers[i].setRotationAndRoteVel(getRotationForIndex(i), _spinVel);
    _bladesPopping = true;
    // The hub's place is taken relative to the part's anchor before it is hung there, so it starts
    // falling from where it was. Its first velocity points along its own axis.
    _hubPopPos = _stemEndPoint->pPoint() - anchorPoint->pPoint();
    _hubVel = setPoint3dLength(_hub->disc1->anchorPoint->pPoint() - _hub->disc2->anchorPoint->pPoint(), 20);
    _hub->setParentPoint(anchorPoint);
    // With both bends at 0 the chain's rest shape is a straight line, and its springs carry the
    // stem there over the following steps.
    _stemModel->setBendAngle(1, 0);
    _stemModel->setBendAngle(2, 0);
}

void PinWheelHandler::setFadeOut(double fade) {
    // The stem and hub layers are left alone, so the pole stays visible while the blades fade.
    for (const auto& layer : {_frontShape, _backShape, _patchShape})
        layer->setAlpha(1 - fade);
}

void PinWheelHandler::customRender(const ThreeDeeTransform& transform) {
    _swivelPoint->customLocate(transform);
    const auto& joints = _stemModel->getPositionNodesIncludingBase();
    const Point2d tip = *joints[3];
    const Point2d prev = *joints[2];
    _stemEndPoint->setCoords(0, tip.x, tip.y - STEM_LOW);
    _stemEndGlobalCoords = localToGlobal(_stemEndPoint->vPoint());
    // At rest the last segment points along PI in the chain's plane, so adding PI gives a full
    // turn, which is no tilt.
    _stemTilt = std::atan2(tip.y - prev.y, tip.x - prev.x) + PI;
    _roteTrans = transform;
    _roteTrans.insertRotation(rote3dAboutZ(_leftRightWobble.getPos()));
    renderStem();
    renderHub(transform);
    renderBlades();
}

/// The stem grows from the hub down toward its foot as the blades spread.
void PinWheelHandler::renderStem() {
    BezierPath& path = *_stemModel->updateRenderBezier(0.5, 1);
    path.shiftPoints(0, -STEM_LOW);
    // The drawn part always ends at the hub: a spread of 0.25 shows the last quarter, and 0
    // shrinks it to a point.
    _stemPointBatch.processPointsWithEndFracs(path, 1 - _spreadProg, 1);
    Graphics& graphics = _stemLayer->graphics();
    graphics.clear();
    graphics.lineStyle(2 * _stemR, _stemColor);
    ThreeDeeDrawUtil::drawPointsTo3D(graphics, Vector3D::Y_AXIS, Vector3D::Z_AXIS,
                                     _stemPointBatch.getPoints(), _swivelPoint, _roteTrans);
    graphics.lineStyle();
}

void PinWheelHandler::renderHub(const ThreeDeeTransform& transform) {
    if (_bladesPopping) {
        _hub->locate();
    } else {
        _stemEndPoint->customLocate(_roteTrans);
        const double grown = curveEaseOut(_spreadProg);
        _hub->setRadius(HUB_RADIUS * grown);
        _hub->setLength(HUB_LENGTH * grown);
        _hub->setAY(-HUB_LENGTH * grown / 2);
        // This is rebuilt each frame until the pop; after that dropHub keeps turning the last one,
        // so the tumble starts without a jump.
        _hubTransform = _roteTrans;
        _hubTransform.insertRotation(rote3dAboutX(_stemTilt));
        _hub->customLocate(_roteTrans);
    }
    _hub->customRender(_hubTransform);
    _touchTranslator->updateTransform(transform);
}

/// All blades share one set of points, projected afresh for each blade just before it draws.
void PinWheelHandler::renderBlades() {
    for (const auto& layer : {_patchShape, _frontShape, _backShape})
        layer->graphics().clear();
    // The shadow appears late, half strength at a spread of 0.95, and fades out again once the
    // blades pop.
    const double shadow = fractionBetween(0.9, 1, _spreadProg) * (1 - _popShadowFadeCounter.getProg());
    ThreeDeeTransform bladeTransform;
    for (int i = 0; i < NUM_BLADES; ++i) {
        const Ref<ThreeDeePoint>& bladeAnchor = _bladeAnchorHandlers[i].getThreeDeePoint();
        // The blade's anchor is located before the axle that hangs on it, and the axle before the
        // outline points, since each takes its place from its parent.
        bladeAnchor->customLocate(_roteTrans);
        _axlePoint->setAnchor(bladeAnchor);
        _axlePoint->customLocate(_roteTrans);
        configTransformForIndex(_roteTrans, bladeTransform, i);
        customLocatePoints(_allPoints, bladeTransform);
        _blades[i].updateRender(_frontShape->graphics(), _backShape->graphics(), _allPointSets);
        if (shadow > 0) _blades[i].drawShadow(_frontShape->graphics(), _shadowPoints, shadow);
        // The first blade is drawn before the others, so its patch goes on a separate layer where
        // their fills can't paint over it.
        if (i == 0 && _spreadProg > 0.8) _blades[i].drawPatch(_patchShape->graphics(), _patchPoints);
    }
}

/// The stem's path ends with no speed, so its last two samples can all but coincide: the direction is taken
/// from the nearest earlier sample that lies clearly apart.
PointAnglePair PinWheelHandler::getPoleTipCoords() {
    const Point2d tip = getPoleCoords(99);
    Point2d before = getPoleCoords(98);
    // If no sample lies 1 or more away, as when the stem hasn't grown yet, the search stops at
    // sample 0; should the two coincide exactly, the angle is 0.
    for (int index = 97; index >= 0 && pointDistance(tip, before) < 1; --index)
        before = getPoleCoords(index);
    return {tip, std::atan2(tip.y - before.y, tip.x - before.x)};
}

Point2d PinWheelHandler::getPoleCoords(int index) {
    const Point2d sample = _stemPointBatch.getPoint(index);
    _scratchPoint->resetCoords();
    _scratchPoint->setAnchor(_swivelPoint);
    _scratchPoint->setCoords(0, sample.x, sample.y);
    _scratchPoint->customLocate(_roteTrans);
    return _scratchPoint->vPoint();
}

} // namespace quillory::letter_p
