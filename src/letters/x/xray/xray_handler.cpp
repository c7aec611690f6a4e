/*
 * Moves, opens and draws the lens through which the bones are seen, along with the cord that holds
 * it. The intro and zoom progress are stored as they are set; step() turns them into the lens's
 * transforms, places the chain of anchors and then moves the lens, and updateRender() draws from
 * those same transforms. The touch plane follows the lens's transform too, so dragging keeps to
 * the plane the lens moves in. Points of the X that the window has passed over stay marked, so
 * coverage builds up from one call to the next.
 */
#include "letters/x/xray/xray_handler.h"

#include "data/palette.h"
#include "letters/framework/letter/display_letter.h"
#include "letters/x/xray/xray_bones.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_x {
namespace {

/// The tips of the four arms, then the crossing, from the letter's foot.
constexpr Point2d CHECK_POINTS[] = {{-130, -30}, {130, -30}, {0, -200}, {-130, -370}, {130, -370}};

/// The cord comes from behind the letter, on its right.
constexpr Point3d CORD_ROOT{200, 0.5, 50}; ///< y in thicknesses.
constexpr double CORD_HANDLE = 150;
constexpr double CORD_WIDTH = 18;
// The cord is cut in two at this fraction of its curve. Four points behind fall at 0, 2/45, 4/45
// and 2/15, and the front stretch starts again at 2/15, so the two strokes meet without a gap.
constexpr double CORD_BEHIND_END = 2.0 / 15;
constexpr int CORD_BEHIND_POINTS = 4;
constexpr int CORD_FRONT_POINTS = 26;
// Between this much of the intro and CORD_IN_FRONT, the stretch behind the letter is drawn alone.
constexpr double CORD_SHOWS = 0.1;
constexpr double CORD_IN_FRONT = 0.5;

/// The point 500 to the lens's right that its face turns toward, where the cord comes from.
constexpr Point2d CORD_SIDE{500, 0};
constexpr double ZOOM_REACH = -0.8;

} // namespace

// The anchors form a chain: anchorPoint, _zoomAnchor, _touchPoint, then the lens. Moving
// _zoomAnchor therefore carries the lens and its touch plane together, while the cord's root hangs
// from anchorPoint and stays with the letter.
XRayHandler::XRayHandler(DepthContainer& parentClip, const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter,
                         double thickness, const Palette& lensPalette, int silhouetteColor, int shadowColor)
    : ThreeDeePart(anchor), _zoomAnchor(make<ThreeDeePoint>(anchorPoint)),
      _touchPoint(make<ThreeDeePoint>(_zoomAnchor, 0, -0.5 * thickness, 0)),
      _touchTranslator(make<CoordTranslator3DRoteZPlane>(_touchPoint)),
      _touchHandler(*this, {}, bind(&XRayHandler::onTouch), bind(&XRayHandler::onRelease), "lens"),
      _silhouetteColor(silhouetteColor), _connectorColor(lensPalette.getColor("lens.attach.cord")),
      _parentClip(&parentClip) {
    _maskHandler = make<XRayLens>(_touchPoint, letter.getSection("main"), thickness / 2, LENS_REST,
                                  lensPalette, shadowColor);
    _maskHandler->addFacePlane(4, 5, 6, 7);
    _maskHandler->addFacePlane(0, 1, 10, 11);
    _maskHandler->addFacePlane(2, 3, 8, 9);
    for (const auto& [a, b] : {std::pair{6, 7}, {7, 8}, {10, 11}, {3, 4}})
        _maskHandler->addSidePlane(a, b);

    for (const Point2d point : CHECK_POINTS) {
        checkPts.push(point);
        checkBoos.push(false);
    }

    bezierPath = make<BezierPath>(BezierPathPoints{make<BezierPathPoint>(), make<BezierPathPoint>()});
    connectorBasePoint = make<ThreeDeePoint>(anchorPoint, CORD_ROOT.x, CORD_ROOT.y * thickness, CORD_ROOT.z);
    connectorCurvePoint = make<ThreeDeePoint>(connectorBasePoint);

    // This clip goes to the parent, not to this part, so cleanUp() has to take it out by hand.
    parentClip.addBgClip(connectorAft);
    const XRayLens& lens = *_maskHandler;
    for (const Ref<DisplayObject>& clip : std::initializer_list<Ref<DisplayObject>>{
             _shadowMask, connectorFore, lens.shadow, _innerShell, lens.attachBase, lens.rimShape,
             lens.backShape, lens.frontShape, lens.maskShape})
        addFgClip(clip);
    _innerShell->addChild(lens.contentBackground);
    _innerShell->addChild(_letterSilhouette);
    _innerShell->addChild(lens.waveyLines);
    // The picture shows within the window's shape alone, and the shadow falls on the letter's
    // front faces alone, since those are what the lens fills into _shadowMask.
    _innerShell->setTextureMask(lens.maskShape.get());
    lens.shadow->setTextureMask(_shadowMask.get());

    _touchHandler.setInterface(
        TouchInterface::fromDisplayObjectSet({lens.frontShape, lens.contentBackground}, *lens.frontShape));
    _touchHandler.setTranslator(_touchTranslator);
    _touchHandler.setReserve(false);
}

/// The cord's handle swings round from the left, and the lens turns in from behind the letter.
void XRayHandler::setIntroProg(double prog) {
    _introProg = prog;
    // At 0 the handle points straight left, at (-150, 0); at 1 it stands at 22.5 degrees, about
    // (139, 57).
    const double cordAngle = blendAngle(PI, PI / 8, prog);
    connectorCurvePoint->setCoords(CORD_HANDLE * std::cos(cordAngle), 0, CORD_HANDLE * std::sin(cordAngle));
    // From about 188 degrees down to 11.25. The two are 63/64 of PI apart, just short of a half
    // turn, so the shorter way round is also the downward one.
    _lensIntroRote = blendAngle(67 * PI / 64, PI / 16, prog);
    _maskHandler->setIntroProg(prog);
}

// The lens fades its waves at once, but the move toward the eye and the unwinding of the swing
// wait for the next step().
void XRayHandler::setMaskZoomProg(double prog) {
    _zoomProg = prog;
    _maskHandler->setOutroProg(prog);
}

/// The first touch opens the lens; only once it has swung all the way in can it be dragged.
void XRayHandler::onTouch(const Ref<TouchTracker>& tracker) {
    if (!_opened) {
        _opened = true;
        fireSoundAtVolume("xray.dilate", 1);
    }
    // A touch during the intro still opens the lens and is counted, though the lens does not take
    // hold of it.
    if (_introProg == 1) _maskHandler->onTouch(tracker);
    ++_numTouches;
}

void XRayHandler::onRelease(const Ref<TouchTracker>& tracker) {
    _maskHandler->onRelease(tracker);
    // Holds until the next step() clears it, so it must be read before then.
    _justReleased = true;
}

void XRayHandler::step() {
    _justReleased = false;

    const Point2d offset = _maskHandler->getOffsetFromCenter();
    // The cube holds the tilt back until late in the swing: halfway through the intro it has an
    // eighth of its full amount.
    const double tilt = angleDifference(angleBetweenPoints(offset, CORD_SIDE), PI) * std::pow(_introProg, 3);
    _lensTransform.reset();
    _lensTransform.insertRotation(rote3dAboutZ(_lensIntroRote * (1 - _zoomProg)));
    // Copied before the tilt goes in: the tilt turns the drawn ring and the cord's fitting, but
    // not the lens's position or the touch plane.
    _lensRenderTransform = _lensTransform;
    _lensRenderTransform.insertRotation(rote3dAboutY(tilt));

    stepOpening();
    stepZoomAnchor();

    // Each anchor is placed after the one it hangs from, and the translator is brought up to date
    // before the lens moves.
    _zoomAnchor->locate();
    _touchPoint->customLocate(_lensTransform);
    _touchTranslator->updateTransform(_lensTransform);
    _maskHandler->stepMask();
}

/// The window opens once, and its hum fades as the lens is carried to the eye.
void XRayHandler::stepOpening() {
    if (!_opened) return;
    double signal = 1 - _zoomProg;
    // While the window opens, the hum swells with it; from then on it follows what is left of the
    // zoom.
    if (!_openCounter.isComplete()) {
        _openCounter.step();
        signal = curveEaseOut(_openCounter.getProg());
        _maskHandler->setOpenProg(signal);
    }
    sustainSound("xray.open.rolling", signal);
}

/// At the end of the zoom the lens stands most of the way from the letter to the eye, in the middle of the
/// view.
void XRayHandler::stepZoomAnchor() {
    const double zoom = _zoomProg;
    if (zoom <= 0) return;
    const Point3d q = anchorPoint->pPoint() * ZOOM_REACH;
    // Taking off LENS_REST cancels the lens's own offset. At a zoom of 1, a lens resting at (-30,
    // 200) ends at x = -30 + q.x + 30 = q.x, and at z = 200 + q.z + 30 - 200 = q.z + 30.
    _zoomAnchor->setCoords((q.x - LENS_REST.x) * zoom, q.y * zoom, (q.z + 30 - LENS_REST.y) * zoom);
}

void XRayHandler::updateRender(const ThreeDeeTransform& view) {
    connectorBasePoint->customLocate(view);
    connectorCurvePoint->customLocate(view);
    // The lens adds its fills to these two without clearing them, so they are emptied here for
    // each render.
    _letterSilhouette->graphics().clear();
    _shadowMask->graphics().clear();

    _maskHandler->customLocate(_lensTransform);
    _maskHandler->updateRender(_lensTransform, _lensRenderTransform, view, _letterSilhouette->graphics(),
                               _shadowMask->graphics(), _silhouetteColor);
    // Comes after the lens's render, which places the two attachment points that the cord ends on.
    drawCord();
}

/// The cord's first stretch runs behind the letter; the rest, once the lens has swung round, in front of it.
void XRayHandler::drawCord() {
    const XRayLens& lens = *_maskHandler;
    const ThreeDeePoint& base = *connectorBasePoint;
    const ThreeDeePoint& end = *lens.attachBasePoint;
    BezierPathPoint& first = *bezierPath->getPoint(0);
    BezierPathPoint& last = *bezierPath->getPoint(1);
    first.setCoords(base.vx, base.vy);
    // Handles are given relative to their own point, hence the subtraction of the base.
    first.setHandleCoords(1, connectorCurvePoint->vx - base.vx, connectorCurvePoint->vy - base.vy);
    last.setCoords(end.vx, end.vy);
    last.setHandleCoords(0, lens.attachCurvePoint->vx - end.vx, lens.attachCurvePoint->vy - end.vy);
    bezierPath->rebuild();

    connectorAft->graphics().clear();
    connectorFore->graphics().clear();
    // Tested after the clearing, so that a cord drawn earlier also vanishes when the intro runs
    // back.
    if (_introProg <= CORD_SHOWS) return;

    const double width = CORD_WIDTH * end.depth();
    // Needs a count of at least two, as the fractions are spaced over count - 1 steps.
    const auto stroke = [&](Shape& shape, double from, double to, int count) {
        Graphics& graphics = shape.graphics();
        graphics.lineStyle(width, _connectorColor);
        for (int i = 0; i < count; ++i) {
            const Point2d point = bezierPath->getPointAtFrac(blendNumbers(from, to, ratio(i, count - 1)));
            if (i == 0)
                graphics.moveTo(point.x, point.y);
            else
                graphics.lineTo(point.x, point.y);
        }
        graphics.endLine();
    };
    stroke(*connectorAft, 0, CORD_BEHIND_END, CORD_BEHIND_POINTS);
    if (_introProg >= CORD_IN_FRONT) stroke(*connectorFore, CORD_BEHIND_END, 1, CORD_FRONT_POINTS);
}

void XRayHandler::insertBones(Ref<XRayBones> bones) {
    _bones = std::move(bones);
    _innerShell->addChild(_bones);
}

void XRayHandler::cleanUp() {
    if (_bones) _innerShell->removeChild(*_bones);
    // The parent is watched, not owned, and may already be gone.
    if (DepthContainer* parent = _parentClip.get()) parent->removeChild(*connectorAft);
}

// Scales the offset by the anchor's depth: at a depth of 0.5, the point (130, -370) lies (65,
// -185) from the anchor on stage. The view's rotation does not enter.
Point2d XRayHandler::checkPointOnStage(Point2d checkPoint) const {
    return anchorPoint->vPoint() + checkPoint * anchorPoint->depth();
}

bool XRayHandler::checkAllPointsCovered() {
    bool all = true;
    for (int i = 0; i < checkPts.count(); ++i) {
        // A mark is never taken back, and the loop does not stop at the first unseen point, so one
        // call can mark several.
        if (!checkBoos[i] && _maskHandler->pointIsWithin(checkPointOnStage(checkPts[i]))) checkBoos[i] = true;
        all = all && checkBoos[i];
    }
    return all;
}

// Centred here means that the crossing lies somewhere inside the window, not that the two centres
// meet.
bool XRayHandler::maskIsCentered() const {
    return _maskHandler->pointIsWithin(checkPointOnStage(midCheckPoint));
}

} // namespace quillory::letter_x
