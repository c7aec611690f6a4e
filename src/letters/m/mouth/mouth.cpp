/*
 * Simulates and draws a mouth whose lips, teeth and tongue hang on spring webs, and wraps it in a
 * handler that can do without the scene. Blended guides give the outline and the tooth shape for a
 * fade fraction; setFadeIn lays the outline web afresh on them, and step then moves the webs,
 * redraws the shapes and sustains the sounds. Outline and anchor nodes share their indices, and
 * toothDatas keeps the order of TOOTH_INDICES, on which the colouring relies. When the guides are
 * unfit, the handler shows an empty sprite and drops the calls meant for the scene.
 */
#include "letters/m/mouth/mouth.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/draw_util.h"
#include "display/mask_bridge.h"
#include "runtime/journal.h"
#include "sound/sound_shortcuts.h"
#include "threedee/input/plane_translators.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"
#include "touch/touch_tracker.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double TIP_INSIDE_LIP = 25;
// Shifts the drawn tip back toward the lip while the mouth is shut: a tip resting 25 inside the
// lip is then drawn 10 inside it.
constexpr double CLOSED_INSET = -15;
constexpr int TOOTH_SAMPLES = 12;
constexpr double TONGUE_VIEW_DEPTH = 1000;

/// The upper teeth hang from the outline's nodes 1 to 5; the lower ones stand from node 8 on.
bool isLowerTooth(int index) {
    return index >= 8;
}

} // namespace

Mouth::Mouth(Ref<BezierPathBlended> outlineGuide, Ref<BezierPathBlended> toothCap)
    : outlineGuideBezier(std::move(outlineGuide)), toothCapBezier(std::move(toothCap)) {
    innerShell->addChild(fill);
    innerShell->addChild(innerShape);
    addChild(innerShell);
    addChild(maskShape);
    // The mask cuts the fill, the inner shape, the tongue and the teeth to the lips. The lip line
    // is added outside the shell, so the mask does not trim it.
    MaskBridge::setTextureMask(*innerShell, *maskShape);
    addChild(_lipLayer);

    // The order matters: addTooth looks up the tongue's place among the children and links each
    // tip to outline nodes, so both must exist before the first tooth.
    buildTongue();
    toothCapPoints.setLength(NUM_CAP_POINTS);
    buildOutline();
    for (const int index : TOOTH_INDICES)
        addTooth(index);

    touchHandler = make<TouchHandler>(
        *this, TouchInterface(bind(&Mouth::hitTestTeeth), TouchDepthHandler::maxDepth),
        bind(&Mouth::onToothTouch),
        bind([this](const Ref<TouchTracker>& touch) { outlineModel->onTouchRelease(touch); }), "teeth");
    // The outline web's nodes were all made at the origin; this call gives them their places and
    // their connectors matching lengths.
    setFadeIn(0);
}

/// The tongue's chain runs from its root, held behind the lower lip, to its tip; two of its nodes are
/// tethered so that it springs back to where it lay.
void Mouth::buildTongue() {
    tongueModel->setDefaultPhysics();
    tongueModel->setDefaultGrav(0);
    tongueModel->setDefaultBendK(5);
    tongueModel->setDefaultVelDrag(0.9);
    tongueModel->setDefaultVelDampen(0.98);
    tongueModel->setDefaultStretchK(0.5);
    const Ref<BezierPath> skeleton = DataManager::getBezierPath("M_tongueZoom", "skeleton");
    Ref<Node> previous;
    for (const Ref<BezierPathPoint>& point : skeleton->getPoints())
        previous = tongueModel->addNodeToChain(-150 - point->x, -175 - point->y, 0, previous);
    // The first two nodes hold the root still and cannot be grabbed. The minimum keeps a skeleton
    // of fewer points within range.
    for (int i = 0; i < std::min(2, tongueModel->numNodes()); ++i) {
        const Ref<Node>& root = tongueModel->getNode(i);
        root->pinToCurrentPosition();
        root->allowTouch = false;
    }
    for (int i = 2; i < std::min(4, tongueModel->numNodes()); ++i) {
        const Ref<Node>& node = tongueModel->getNode(i);
        const Ref<Node> tether = tongueAnchorWeb->addNodeToWeb(node->x, node->y, 0);
        tether->allowTouch = false;
        tether->velDrag = 0;
        // With no base length and no push, the leash pulls toward the tether from any distance.
        // Its stretchK is a tenth of the chain's own 0.5, so the node can still be dragged well
        // away.
        const Ref<NodeConnector> leash = tongueAnchorWeb->connectNodes(tether, node);
        leash->stretchK = 0.05;
        leash->compressK = 0;
        leash->baseDist = 0;
    }
    tongueModel->fuseCurlAngles();

    const ThreeDeeTransform view{rote3dAboutZ(3 * PI / 4)};
    const Ref<ThreeDeePoint> viewPoint = ThreeDeePoint::makeRoot(TONGUE_VIEW_DEPTH);
    viewPoint->locate();
    tongueRender = innerShell->addChild(make<TongueRender>(tongueModel));
    coordTranslator = make<CoordTranslator3DRoteZPlane>(viewPoint);
    // The view is given to the translator once, here, so touches on the tongue are read through
    // the same fixed rotation from then on.
    coordTranslator->updateTransform(view);
    tongueModel->configTouch(*this, TouchInterface::fromDispObj(*this), coordTranslator);
    tongueModel->getTouchHandler()->setName("tongue");
}

void Mouth::buildOutline() {
    outlineModel->setDefaultPhysics();
    outlineModel->setDefaultGrav(0);
    outlineModel->setDefaultStretchK(0.1);
    outlineModel->setDefaultCompressK(0.2);
    outlineModel->setDefaultVelDrag(0.9);
    outlineModel->setCollisionCallback(bind(&Mouth::onTeethCollide));
    numOutlineNodes = outlineGuideBezier->getPoints().count();
    // The origin is a placeholder: updateOutlineNodes moves each node onto the guide's point of
    // the same index.
    for (int k = 0; k < numOutlineNodes; ++k)
        outlineNodes.push(outlineModel->addNodeToWeb(0, 0, 0));
    outlinePath = NodeSystem::getEmptyBezierLoopForNumNodes(numOutlineNodes);
    for (const Ref<Node>& node : outlineNodes) {
        const Ref<Node> anchor = outlineModel->addNodeToWeb(0, 0, 0, {node});
        anchor->velDrag = 0;
        anchor->allowTouch = false;
        // This reaches the connector that the line above has just made, so no other may be added
        // in between.
        outlineModel->connectors.last()->stretchK = 0.5;
        anchorNodes.push(anchor);
    }
}

/// A tooth's tip is held by the five outline nodes round it, and springs back to a rest anchor.
void Mouth::addTooth(int index) {
    const int n = numOutlineNodes;
    NodeList holders;
    // Holders wrap round the loop: with 15 nodes, tooth 1 hangs from nodes 14, 0, 1, 2 and 3.
    for (int offset = -2; offset <= 2; ++offset)
        holders.push(outlineNodes[wrapIndex(index + offset, n)]);
    const Ref<Node> tip = outlineModel->addNodeToWeb(0, 0, 0, holders);
    tip->velDrag = 0.8;
    outlineModel->makeNodeCollideable(tip);
    // The connector to the tooth's own node resists being pushed in less than the web's default,
    // 0.05 against 0.2, so the tip can be pressed toward its root.
    const Ref<NodeConnector> root = outlineModel->getConnectorBetween(*outlineNodes[index], *tip);
    root->stretchK = 0.1;
    root->compressK = 0.05;

    const Ref<Node> rest = outlineModel->addNodeToWeb(0, 0, 0, {tip});
    rest->velDrag = 0;
    outlineModel->connectors.last()->stretchK = 0.05;
    // These neighbours are not wrapped, so a tooth index must lie between 1 and the node count
    // less 2. Tooth 13 therefore needs a node 14, which is where MIN_OUTLINE_POINTS comes from.
    outlineModel->connectNodes(outlineNodes[index], outlineNodes[index - 1]);
    outlineModel->connectNodes(outlineNodes[index], outlineNodes[index + 1]);

    const Ref<ToothRender> render = make<ToothRender>(TOOTH_SAMPLES, index);
    // The tongue lies over the lower teeth, out over the lip, and under the upper ones.
    if (isLowerTooth(index))
        innerShell->addChildAt(render, innerShell->getChildIndex(*tongueRender));
    else
        innerShell->addChild(render);
    // The fraction places the tooth along the loop: with 15 nodes, tooth 1 stands at about 0.033
    // and tooth 13 at about 0.833.
    toothDatas.push(make<ToothData>(index, rest, tip, (index - 0.5) / n, render));
    tip->r = ToothData::TIP_RADIUS;
}

void Mouth::setFadeIn(double fraction) {
    _toothInset = CLOSED_INSET * (1 - fraction);
    // As the mouth opens, the inner shape grows to full size and slides aside, baring a strip of
    // the side-coloured fill behind it. At one half it is shifted by 25 and scaled to 0.975.
    innerShape->setX(50 * fraction);
    innerShape->setScaleXY(0.95 * (1 - fraction) + fraction);

    toothCapBezier->setProg(fraction);
    // The cap's half curve is mirrored into a whole outline, filled outward from the middle: step
    // 0 writes points 23 and 24, step 23 writes 0 and 47. Swapping x and y turns the cap to lie
    // along the x axis, so that a tooth can rotate it by its spine's angle.
    for (int i = 0; i < NUM_CAP_POINTS / 2; ++i) {
        const Point2d p = toothCapBezier->getPointAtFrac(i / 24.0);
        toothCapPoints[24 + i] = {-p.y, -p.x};
        toothCapPoints[23 - i] = {-p.y, p.x};
    }
    // Half the width of a tooth, read from the cap's start so that the body and the cap meet. It
    // has to follow setProg, as it changes with the blend.
    toothBaseWidth = -toothCapBezier->getPoint(0)->x;
    for (const Ref<ToothData>& tooth : toothDatas) {
        tooth->getToothRender()->updateShape(toothCapPoints);
        tooth->getToothRender()->setFadeIn(fraction);
    }
    outlineGuideBezier->setProg(fraction);
    // Each change of the fraction puts the lips and teeth back at rest, so a tooth that was pulled
    // aside loses its bend. The tongue is left as it is.
    updateOutlineNodes();
}

/// The whole web comes to rest on the guide, as it is now.
void Mouth::updateOutlineNodes() {
    for (int k = 0; k < numOutlineNodes; ++k) {
        const Point2d place = *outlineGuideBezier->getPoint(k);
        outlineNodes[k]->setPos(place);
        anchorNodes[k]->setPos(place);
    }
    // The path must be rebuilt from the moved nodes before the lips and the tooth places are read
    // from it.
    rebuildOutlinePath();
    const PointArray& sampled = _outlineSampler.processPoints(*outlinePath);
    _outlinePts.setLength(sampled.count());
    for (int i = 0; i < sampled.count(); ++i)
        _outlinePts[i] = sampled[i];
    for (const Ref<ToothData>& tooth : toothDatas) {
        const PointAnglePair lip = outlinePath->getPointAndAngleAtFrac(tooth->getFrac());
        const Point2d tipPlace = lip.pt + polarToPoint(TIP_INSIDE_LIP, lip.ang - HALF_PI);
        tooth->getTipNode()->setPos(tipPlace);
        tooth->getAnchorNode()->setPos(tipPlace);
    }
    // This comes last because lengths taken before every node was in place would leave the springs
    // pulling the web out of its new shape.
    outlineModel->resetAllConnectorLengths();
}

void Mouth::rebuildOutlinePath() {
    NodeSystem::updateBezierLoopFromNodeArray(*outlinePath, outlineNodes);
}

void Mouth::setPalette(const Palette& palette) {
    _innerColor = palette.getColor("inner");
    _sideColor = palette.getColor("side");
    _toothColors = {palette.getColor("teethA"), palette.getColor("teethB")};
    _lipColor = palette.getColor("bg");
    tongueRender->setColors(palette.getColor("tongue.dark"), palette.getColor("tongue.light"));
    for (int u = 0; u < toothDatas.count(); ++u) {
        const int v = u % 2;
        // Bodies alternate between the two tooth colours and specks take the other one. The first
        // five entries are the upper teeth, whose specks lie on the opposite side from those of
        // the lower teeth.
        toothDatas[u]->setPaletteAndSpeckSide(_toothColors[v], _toothColors[1 - v], u < 5 ? -1 : 1);
    }
}

void Mouth::setTouchActive(bool on) {
    touchHandler->setActive(on);
    tongueModel->setTouchActive(on);
}

void Mouth::step() {
    outlineModel->step();
    tongueModel->step();
    tongueAnchorWeb->step();
    // The lips keep the outline of the last opening; the teeth follow the live one.
    rebuildOutlinePath();
    const PointArray& lips = _outlinePts;
    Bounds bounds = Bounds::cleared();
    for (const Point2d point : lips)
        bounds.integratePoint(point);

    // The rectangle covers the whole extent of the lips; the mask trims it to their outline.
    fill->graphics().clear();
    fill->graphics().beginFill(_sideColor);
    fill->graphics().drawRect(bounds.xMin, bounds.yMin, bounds.width(), bounds.height());
    fill->graphics().endFill();
    for (Shape* shape : {innerShape.get(), maskShape.get()}) {
        Graphics& graphics = shape->graphics();
        graphics.clear();
        graphics.beginFill(shape == maskShape.get() ? 0 : _innerColor);
        DrawUtil::drawPointChain(graphics, lips);
        graphics.endFill();
    }
    Graphics& lip = _lipLayer->graphics();
    lip.clear();
    lip.lineStyle(1, _lipColor);
    DrawUtil::drawPointChain(lip, lips);
    lip.endLine();

    for (const Ref<ToothData>& tooth : toothDatas) {
        // update has to run before render, which draws the spine and the swelling that update has
        // just worked out.
        tooth->update(*outlinePath, _toothInset);
        tooth->render(toothBaseWidth);
    }
    tongueRender->render();
    sustainSounds();
    // The contacts gathered up to now become the ones that the next step's contacts are compared
    // with. Clearing the other list lets teeth that have parted knock again when they next meet.
    std::swap(_lastCollisionPairs, _toothCollisionPairs);
    _toothCollisionPairs.clear();
}

/// The tongue hums as it swings, and each tugged tooth creaks on a channel of its own, the faster the louder.
void Mouth::sustainSounds() const {
    // A speed of 10 gives 0.5, and 20 or more gives the full 1; the threshold of 0.1 matches a
    // speed of 2.
    sustainSoundAboveThreshold("mouth.tongue.move",
                               clampToUnit(0.05 * pointLength(tongueModel->getTotalVel())), 0.1);
    const Array<Ref<TouchTracker>>& tugs = outlineModel->pickupTouches();
    // Empty entries are skipped but still counted, so a tug stays on the channel of its own index
    // when another finger lets go.
    for (int k = 0; k < tugs.count(); ++k)
        if (tugs[k]) sustainSoundOnChannel("mouth.tooth.tug", k, 0.1 * pointLength(tugs[k]->getVel()));
}

bool Mouth::hitTestTeeth(double x, double y, bool exact) const {
    return std::ranges::any_of(toothDatas, [&](const Ref<ToothData>& tooth) {
        return tooth->getToothRender()->getHitArea()->hitTestPoint(x, y, exact);
    });
}

void Mouth::onToothTouch(const Ref<TouchTracker>& touch) {
    outlineModel->onTouchBegin(touch);
    fireSoundAtVolume("mouth.tooth.touch", 1);
}

/// Teeth knock when they first meet; a contact that lasts is quiet.
void Mouth::onTeethCollide(Node& a, Node& b, double amount) {
    // The two nodes may be reported in either order, so both are matched.
    const auto samePair = [&](const std::array<Node*, 2>& pair) {
        return (pair[0] == &a && pair[1] == &b) || (pair[0] == &b && pair[1] == &a);
    };
    const bool lasting = std::ranges::any_of(_lastCollisionPairs, samePair);
    // A lasting contact is recorded too; otherwise it would count as new on every second step.
    _toothCollisionPairs.push({&a, &b});
    // An amount of 0 still sounds at 0.15, 1 gives about 0.43, and from 3 upward the volume stays
    // at 1.
    if (!lasting) fireSoundAtVolume("mouth.tooth.collide", clampToUnit(0.15 + 0.2833333333333333 * amount));
}

MouthHandler::MouthHandler() {
    const Ref<BezierPath> closed = DataManager::getBezierPath("M_mouth", "skeletonInit");
    const Ref<BezierPath> open = DataManager::getBezierPath("M_mouth", "skeletonFinal");
    const Ref<BezierPath> capClosed = DataManager::getBezierPath("M_mouth", "toothCapInit");
    const Ref<BezierPath> capOpen = DataManager::getBezierPath("M_mouth", "toothCapFinal");
    // On failure _mouth stays null while _display is still set. That is why the methods below test
    // _mouth before using it but use _display without a test.
    if (!isUsableGuide(closed.get(), open.get()) || !capClosed || !capOpen) {
        reportMissing("bezier group", "M_mouth");
        _display = make<Sprite>();
        return;
    }
    _mouth = make<Mouth>(make<BezierPathBlended>(closed, open), make<BezierPathBlended>(capClosed, capOpen));
    _display = _mouth;
}

bool MouthHandler::isUsableGuide(const BezierPath* closed, const BezierPath* open) {
    // The counts must agree because each outline node takes its place from the blended point of
    // the same index.
    return closed && open && closed->getPoints().count() >= Mouth::MIN_OUTLINE_POINTS &&
           open->getPoints().count() == closed->getPoints().count();
}

void MouthHandler::setPalette(const Palette& palette) {
    if (_mouth) _mouth->setPalette(palette);
}

void MouthHandler::addLabel(Ref<DisplayObject> label) {
    if (_mouth) _mouth->addLabel(std::move(label));
}

void MouthHandler::setFadeIn(double fraction) {
    if (_mouth) _mouth->setFadeIn(fraction);
}

void MouthHandler::setScale(double scale) {
    // Scale, position and visibility act on the display, so they work for the empty sprite as
    // well.
    _display->setScaleY(scale);
    _display->setScaleX(scale);
}

void MouthHandler::shiftPos(double x, double y) {
    _display->setX(x);
    _display->setY(y);
}

void MouthHandler::setViz(bool visible) {
    _display->setVisible(visible);
}

void MouthHandler::setTouchActive(bool on) {
    if (_mouth) _mouth->setTouchActive(on);
}

void MouthHandler::step() {
    if (_mouth) _mouth->step();
}

} // namespace quillory::letter_m
