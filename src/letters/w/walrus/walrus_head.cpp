/*
 * Builds the walrus's head from balls, discs and filled bridges placed by a drawing, and poses it
 * each frame. The constructor lays the parts out round a turning centre at the back of the head
 * and stacks them in the inner shell; setIntroProg() grows them and later moves the front ones to
 * the outer shell; setRoar() opens the jaw. customRender() first locates the balls and points for
 * the current neck angle, then draws the cheeks, tusks and bridges, which are computed from those
 * located positions.
 */
#include "letters/w/walrus/walrus_head.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

namespace quillory::letter_w {

// The cheeks.

WalrusJowl::WalrusJowl(Ref<ThreeDeeCircle> root, Ref<ThreeDeePoint> guideA, Ref<ThreeDeePoint> guideB,
                       Ref<ThreeDeePoint> endPoint, int color)
    : _rootCircle(std::move(root)), _curveGuideA(std::move(guideA)), _curveGuideB(std::move(guideB)),
      _endPoint(std::move(endPoint)), _color(color), jowlCurve(BezierPath::makeWithNumPoints(2)) {
    const Ref<BezierGroup> fuzz = DataManager::getBezierGroup("W_walrusFuzz");
    // Without the drawing the whisker lists stay empty, and updateRender() still draws the pad.
    if (!fuzz) return;
    fuzz->scalePoints(FUZZ_SCALE);
    BezierPaths strands = fuzz->getPaths().copy();
    // Ordered by starting x while the strands still have their drawn positions, since zeroPoints()
    // follows. The order decides which strand gets which place along the cheek.
    strands.sortOn([](const Ref<BezierPath>& path) { return path->getFirstPoint()->x; });
    for (const auto& strand : strands) {
        strand->zeroPoints();
        auto model = make<FuzzModel>(*strand);
        model->setDefaultPhysics();
        model->setGrowProg(1);
        model->initTrackMotion(FUZZ_MOTION);
        fuzzModels.push(model);
        fuzzRenders.push(addFgClip(make<FuzzRenderSimple>(FUZZ_BASE_RADIUS, color, false)));
    }
}

/// The pad runs from where the upper guide's line grazes the muzzle, round to the side of the head.
void WalrusJowl::updateRender() {
    const ThreeDeePoint& rootPoint = *_rootCircle->anchorPoint;
    const Point2d guideA = _curveGuideA->vPoint();
    const Point2d guideB = _curveGuideB->vPoint();
    const Point2d end = _endPoint->vPoint();
    // The radius is multiplied by the depth factor to match the projected centre, so the tangent
    // is found entirely in view coordinates.
    const Point2d tangent = ThreeDeeMaths::getTangentPointToCircle(guideA, rootPoint.vPoint(),
                                                                   rootPoint.depth() * _rootCircle->r, -1);

    Graphics& g = graphics();
    g.clearAndFill(_color);
    g.moveTo(tangent);
    g.cubicCurveTo(guideA.x, guideA.y, guideB.x, guideB.y, end.x, end.y);
    g.endFill();

    BezierPathPoint& first = *jowlCurve->getFirstPoint();
    BezierPathPoint& last = *jowlCurve->getLastPoint();
    // Handles are offsets from their end points, whereas cubicCurveTo() takes absolute positions.
    // The subtraction makes jowlCurve follow the same edge that was just filled.
    const Point2d out = guideA - tangent;
    const Point2d in = guideB - end;
    first.fromPoint(tangent);
    first.setHandleCoords(1, out.x, out.y);
    last.fromPoint(end);
    last.setHandleCoords(0, in.x, in.y);
    jowlCurve->rebuild();
    jowlCurve->initNormalize();

    const int count = fuzzModels.count();
    for (int i = 0; i < count; ++i) {
        // Whiskers keep to the middle of the edge: five of them stand at 0.2, 0.35, 0.5, 0.65 and
        // 0.8. The max() avoids dividing by zero for a single strand, which stands at 0.2.
        const double frac = 0.2 + 0.6 * ratio(i, std::max(count - 1, 1));
        const PointAnglePair along = jowlCurve->getNormalizedPointAndAngleAtFrac(frac);
        // Moves the base off the edge by its own radius, at right angles to the curve.
        const Point2d base = along.pt + polarToPoint(FUZZ_BASE_RADIUS, along.ang - HALF_PI);
        fuzzModels[i]->step(base, along.ang, 1);
        fuzzRenders[i]->render(fuzzModels[i]->getPose());
    }
}

void WalrusJowl::setIntroProg(double prog) {
    for (const auto& model : fuzzModels)
        model->setGrowProg(prog);
}

// The tusks.

WalrusTusk::WalrusTusk(Ref<ThreeDeeCircle> base, Ref<ThreeDeeCircle> curveA, Ref<ThreeDeeCircle> curveB,
                       Ref<ThreeDeeCircle> tip, int color)
    : _discs{std::move(base), std::move(curveA), std::move(curveB), std::move(tip)}, _color(color) {
    // Only the tip is a child here. The base is put into the shell by makeTusk(), and the two
    // middle discs serve just as controls for the curve.
    addChild(_discs[3]);
}

void WalrusTusk::updateRender() {
    graphics().clearAndFill(_color);
    // Reads the discs' projected positions, so customRender() must have located the balls before
    // this call.
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(graphics(), *_discs[0], *_discs[1], *_discs[2],
                                                         *_discs[3]);
    graphics().endFill();
}

void WalrusTusk::setIntroProg(double prog) {
    // Scaling about the base's projected centre makes the tusk grow out of its root.
    ShortCuts::scaleDisplayObjectFromPoint(*this, _discs[0]->anchorPoint->vPoint(), prog);
}

// The head.

WalrusHeadForm::WalrusHeadForm(double scale, const Ref<ThreeDeePoint>& anchor, DepthContainer& innerShell,
                               DepthContainer& outerShell, const Palette& palette)
    : ThreeDeePartAlias(anchor), _scale(scale), _innerShell(&innerShell), _outerShell(&outerShell),
      baseColor(palette.getColor("base")), jawFinalColor(palette.getColor("jaw")), jawColor(baseColor) {
    formGuide = DataManager::getObjPosSet("W_walrus");
    // Flip and scale come before any position is read, so that every place and width below is in
    // the same units, with y pointing up.
    formGuide->scaleY(-1);
    formGuide->scale(scale);
    const Point2d aft = formGuide->getObject("headAft")->toPoint();
    fulcrumPoint = make<ThreeDeePoint>(anchorPoint, -aft.x, 0, -aft.y);
    // After this shift headAft lies at the origin, which makes it the point the head turns about.
    // A part drawn at x 50 with headAft at 20 now stands at 30. The blend points read below are
    // relative to it too.
    formGuide->shiftPositions(-aft.x, -aft.y);
    jawCoords = make<ObjPosDataBlended>(formGuide->getObject("jaw"), formGuide->getObject("jawRoar"));
    roteCenter = make<ThreeDeePoint>(fulcrumPoint);
    headAftBlendPoint = formGuide->getObject("headAftBlend")->toPoint();
    neckBaseBlendPos = formGuide->getObject("neckBaseBlend");
    neckBasePos = formGuide->getObject("neckBase");

    neckBase = makeSphere("neckBase", baseColor, 0, true);
    headAft = makeSphere("headAft", baseColor, 0, false);
    headFore = makeSphere("headFore", baseColor, 0, true);
    nose = makeSphere("nose", baseColor, 0, true);
    noseBridge = makeSphere("noseBridge", baseColor, 0, false);
    // makeSphere() lists every ball to be located with the turned transform. These two must not
    // follow the neck, so customRender() handles them separately.
    _spheres.removeObject(headAft);
    _spheres.removeObject(neckBase);

    const double foreR = headFore->r;
    const Ref<ThreeDeePoint> backGuideA = makePoint("jowlGuideA", foreR);
    const Ref<ThreeDeePoint> backGuideB = makePoint("jowlGuideB", foreR);

    // Needed before the tusks, because makeTusk() places it in the shell.
    mouthHole = makeSphere("mouth", palette.getColor("mouth"), MOUTH_DEPTH * scale, false);
    jaw = makeSphere("jaw", jawColor, 0, true);
    innerShell.addFgClip(_jawBridgeShape);
    jawBase = makeSphere("jawBase", jawColor, 0, true);

    const Ref<ThreeDeePoint> frontGuideA = makePoint("jowlGuideA", -foreR);
    const Ref<ThreeDeePoint> frontGuideB = makePoint("jowlGuideB", -foreR);
    // Positive depth is the far side and negative the near side, so the two cheeks end on opposite
    // sides of the forehead ball.
    const auto backEndPoint = make<ThreeDeePoint>(headFore->anchorPoint, 0, foreR, 0);
    _frontEndPoint = make<ThreeDeePoint>(headFore->anchorPoint, 0, -foreR, 0);

    _tusks[0] = makeTusk(palette.getColor("tuskDark"), TUSK_DEPTH * scale);
    _tusks[1] = makeTusk(palette.getColor("tuskLight"), -TUSK_DEPTH * scale);

    _jowlSets[0] = make<WalrusJowl>(nose, backGuideA, backGuideB, backEndPoint, palette.getColor("jowlAft"));
    // Inserted at the bottom after the far tusk and the mouth, so it ends up beneath them.
    innerShell.addBgClip(_jowlSets[0], 0);
    // The silhouette's bridges lie over the far cheek, and under everything else.
    innerShell.addBgClip(_bridgeShape, 1);
    _jowlSets[1] =
        innerShell.addFgClip(make<WalrusJowl>(nose, frontGuideA, frontGuideB, _frontEndPoint, baseColor));
    // makePoint() lists its points itself; these two were made directly and must be added, or
    // customRender() would not locate them for the cheeks.
    _allPoints.push(backEndPoint);
    _allPoints.push(_frontEndPoint);
    // Only the near guides are moved onto the slope of the cheek; the far ones keep the forehead
    // ball's radius as their depth.
    setCheekY(*nose, *frontGuideA, *_frontEndPoint);
    setCheekY(*nose, *frontGuideB, *_frontEndPoint);

    makeNostrils(palette.getColor("nostril"));
    for (const auto& object : formGuide->getObjects())
        if (object->label.substr(0, object->label.find('_')) == "speck")
            addSpeck(*object, palette.getColor("speck"));
    makeEye(palette);

    // Stays hidden until setRoar() shows it.
    mouthHole->setVisible(false);
}

Ref<ThreeDeeCircle> WalrusHeadForm::makeSphere(std::string_view name, int color, double depth,
                                               bool addToShell) {
    const ObjPosData& place = *formGuide->getObject(name);
    auto sphere = make<ThreeDeeCircle>(roteCenter, place.getActualWidth() / 2);
    // The drawing's x and y become x and z about the turning centre, and the depth fills y. Balls
    // not added to the shell here are either placed by the caller or used only to shape bridges.
    sphere->setCoords(place.x, depth, place.y);
    sphere->setColor(color);
    if (addToShell) _innerShell->addFgClip(sphere);
    _spheres.push(sphere);
    return sphere;
}

Ref<ThreeDeePoint> WalrusHeadForm::makePoint(std::string_view name, double depth) {
    const ObjPosData& place = *formGuide->getObject(name);
    auto point = make<ThreeDeePoint>(roteCenter, place.x, depth, place.y);
    _allPoints.push(point);
    return point;
}

/// Depth along the cheek: from the front of the muzzle to the cheek's end at the side of the head.
void WalrusHeadForm::setCheekY(const ThreeDeeCircle& circle, ThreeDeePoint& point,
                               const ThreeDeePoint& endPoint) const {
    const double circleX = circle.aX();
    // The end point hangs from the forehead ball, so the ball's position is added to bring it into
    // the same coordinates as the point.
    const double endX = headFore->aX() + endPoint.x;
    const double endDepth = headFore->aY() + endPoint.y;
    // Linear in x: with a muzzle radius of 60 and an end depth of -100, a point half way along
    // gets -80. The muzzle and the end must differ in x.
    point.y = blendNumbers(-circle.r, endDepth, (point.x - circleX) / (endX - circleX));
}

Ref<WalrusTusk> WalrusHeadForm::makeTusk(int color, double depth) {
    const auto base = makeSphere("tuskBase", color, depth, false);
    auto tusk = make<WalrusTusk>(base, makeSphere("tuskCurveA", color, depth, false),
                                 makeSphere("tuskCurveB", color, depth, false),
                                 makeSphere("tuskTip", color, depth, false), color);
    if (depth > 0) {
        // Behind the dark tusk's root lies the mouth.
        _innerShell->addBgClip(tusk, 0);
        // Each insertion at 0 pushes the earlier ones up, so from the bottom the order becomes
        // mouth, base, tusk.
        _innerShell->addBgClip(base, 0);
        _innerShell->addBgClip(mouthHole, 0);
    } else {
        _innerShell->addFgClip(tusk);
        _innerShell->addFgClip(base);
    }
    return tusk;
}

void WalrusHeadForm::makeNostrils(int color) {
    const double noseR = nose->r;
    const Vector3D facing{-std::cos(NOSTRIL_TILT), 0, std::sin(NOSTRIL_TILT)};
    for (int i = 0; i < 2; ++i) {
        auto nostril = make<ThreeDeeDisc>(nose->anchorPoint, NOSTRIL_RADIUS * _scale, facing);
        // The same tilt gives the disc's direction and its place on the muzzle ball. The added 4
        // draws it back along x, slightly in from the surface.
        nostril->setCoords(noseR * -std::cos(NOSTRIL_TILT) + 4, i == 0 ? NOSTRIL_SPREAD : -NOSTRIL_SPREAD,
                           noseR * std::sin(NOSTRIL_TILT));
        nostril->setSideFlip(-1);
        nostril->setOneSided(true);
        nostril->setColor(color);
        _nostrils[i] = _innerShell->addFgClip(nostril);
    }
}

void WalrusHeadForm::addSpeck(const ObjPosData& speck, int color) {
    const Point2d end{headFore->aX() + _frontEndPoint->x, headFore->aY() + _frontEndPoint->y};
    // Direction from the cheek's end to the near side of the muzzle, the line setCheekY() follows,
    // plus a quarter turn to get its normal. If that line ran straight toward negative x, the
    // normal would point to negative y, the near side.
    const double angle = std::atan2(nose->aY() - (end.y + nose->r), nose->aX() - end.x) + HALF_PI;
    auto disc = make<ThreeDeeDisc>(roteCenter, speck.getActualWidth() / 2,
                                   Vector3D{std::cos(angle), std::sin(angle), 0});
    disc->setCoords(speck.x, 0, speck.y);
    disc->setColor(color);
    // Needs the x set just above, from which it works out the depth.
    setCheekY(*nose, *disc->anchorPoint, *_frontEndPoint);
    _specks.push(_innerShell->addFgClip(disc));
}

/// The eye sits on the forehead ball, turned out toward where the drawing puts it.
void WalrusHeadForm::makeEye(const Palette& palette) {
    const ObjPosData& eye = *formGuide->getObject("eye");
    const ObjPosData& fore = *formGuide->getObject("headFore");
    const Point2d offset = eye.toPoint() - fore.toPoint();
    EYE_ROTE_Y = std::atan2(offset.y, offset.x);
    // An eye drawn half a radius from the ball's centre gives 60 degrees, and one on its edge
    // gives 0. The eye has to be drawn within the ball, since acos() has no result above 1.
    EYE_ROTE_Z = std::acos(pointLength(offset) / (fore.getActualWidth() / 2));
    const double width = eye.getActualWidth();
    _eye = make<StackedDiscEye>(headFore->anchorPoint, width * 0.5, width * 0.25, width * 0.15625, 5);
    // Set out along x by the ball's radius; the turns in renderEye() then carry it over the
    // surface to its place.
    _eye->setAX(headFore->r);
    _eye->setColors(palette.getColor("eyeBase"), palette.getColor("eyeGleam"));
    _innerShell->addFgClip(_eye);
}

void WalrusHeadForm::setIntroProg(double prog) {
    for (const auto& jowl : _jowlSets)
        jowl->setIntroProg(Curves::easeIn(prog));

    neckBase->setAX(blendNumbers(neckBaseBlendPos->x, neckBasePos->x, prog));
    neckBase->setAZ(blendNumbers(neckBaseBlendPos->y, neckBasePos->y, prog));
    // The guide stores full widths, so the blend is halved to give a radius.
    neckBase->setRadius(
        blendNumbers(neckBaseBlendPos->getActualWidth(), neckBasePos->getActualWidth(), prog) / 2);

    for (const auto& tusk : _tusks)
        tusk->setIntroProg(prog);
    // The move happens once. If the progress falls back below the threshold, the parts remain in
    // the outer shell.
    if (prog > SHELL_SWITCH && !movedToOuterShell) moveFrontPartsToOuterShell();

    // The jaw keeps the base colour up to 0.5, is half blended at 0.75 and reaches its final
    // colour at 1.
    jawColor = blendColors(baseColor, jawFinalColor, 2 * clampToUnit(prog - 0.5));
    jaw->setColor(jawColor);
    jawBase->setColor(jawColor);
}

void WalrusHeadForm::moveFrontPartsToOuterShell() {
    // The order of these additions is the stacking order, with the nose lowest and the eye on top.
    _outerShell->addFgClip(nose);
    for (const auto& tusk : _tusks)
        _outerShell->addFgClip(tusk);
    // The far cheek stays behind the head, where only its whiskers show below the muzzle.
    _outerShell->addFgClip(_jowlSets[1]);
    for (const auto& nostril : _nostrils)
        _outerShell->addFgClip(nostril);
    _outerShell->addFgClips(_specks);
    _outerShell->addFgClip(_eye);
    movedToOuterShell = true;
}

double WalrusHeadForm::tuskScale() const {
    // One tusk can answer for both, as setIntroProg() gives them the same scale.
    return _tusks[1]->scaleX();
}

void WalrusHeadForm::setRoar(double prog) {
    // Doubling the progress makes one roar open the jaw up to its middle and close it again after.
    const double open = Curves::easeOut(curveScurve(2 * prog));
    jawCoords->setProg(open);
    jaw->setAX(jawCoords->x);
    jaw->setAZ(jawCoords->y);
    jaw->setRadius(jawCoords->getActualWidth() / 2);
    _roarRote = ROAR_TURN * open;
    mouthHole->setVisible(prog != 0 && prog != 1);
}

void WalrusHeadForm::customRender(const ThreeDeeTransform& transform) {
    const double neckAngle = _neckRote + _roarRote;
    ThreeDeeTransform turned(transform);
    turned.insertRotation(rote3dAboutY(neckAngle));

    // The back of the head slides to its blend point as the neck bends back.
    const double upright = 1 - clampToUnit(-neckAngle * 2 / PI);
    // The slide follows the neck angle: at 0 or above the ball sits at the turning centre, at -PI
    // / 4 it is half way, and from -PI / 2 on it rests at the blend point.
    headAft->setAX(blendNumbers(headAftBlendPoint.x, 0, upright));
    headAft->setAZ(blendNumbers(headAftBlendPoint.y, 0, upright));

    // The fulcrum is the parent of the turning centre and so is located first, without the neck's
    // turn.
    fulcrumPoint->customLocate(transform);
    roteCenter->customLocate(turned);
    for (const auto& sphere : _spheres)
        sphere->locateAndRender(turned);
    neckBase->locateAndRender(transform);
    headAft->locateAndRender(transform);
    for (const auto& speck : _specks)
        speck->locateAndRender(turned);
    // Must precede the cheeks, whose guides and end points are among these points.
    quillory::customLocatePoints(_allPoints, turned);
    for (const auto& jowl : _jowlSets)
        jowl->updateRender();
    for (const auto& tusk : _tusks)
        tusk->updateRender();
    for (const auto& nostril : _nostrils)
        nostril->locateAndRender(turned);
    renderEye(turned);
    // Comes after the balls are located, because the bridges join their projected outlines.
    drawBridges();
}

void WalrusHeadForm::renderEye(const ThreeDeeTransform& turned) {
    ThreeDeeTransform eyeTurn(turned);
    eyeTurn.insertRotation(rote3dAboutZ(EYE_ROTE_Z));
    eyeTurn.insertRotation(rote3dAboutY(EYE_ROTE_Y));
    _eye->customLocate(eyeTurn);
    // The position is already fixed by customLocate(), so this half turn affects only how the
    // discs are oriented when drawn.
    eyeTurn.insertRotation(rote3dAboutY(PI));
    _eye->customRender(eyeTurn);
}

/// Muzzle to forehead, and forehead to neck, under the balls; and the jaw to its root.
void WalrusHeadForm::drawBridges() {
    Graphics& shell = _bridgeShape->graphics();
    shell.clearAndFill(baseColor);
    // Passing noseBridge as both controls bends the two sides of the bridge around a single ball;
    // headAft does the same for the neck.
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(shell, *nose, *noseBridge, *noseBridge, *headFore);
    shell.beginFill(baseColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(shell, *headFore, *headAft, *headAft, *neckBase);
    shell.endFill();

    Graphics& jawBridge = _jawBridgeShape->graphics();
    // Uses the current jawColor, so the bridge follows the blend made in setIntroProg().
    jawBridge.clearAndFill(jawColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleSimple(jawBridge, *jaw, *jawBase);
    jawBridge.endFill();
}

} // namespace quillory::letter_w
