/*
 * Moves the two halves of a zippered Z and the tab that opens them. On each step a finger pulls
 * the head along the closed middle line, the head drags the zip point once the slack between them
 * is used up, and the zip point sets how far each strip has blended from its closed form to its
 * open one. A second, slower value carries the open form on into a drifted one. Once the zip point
 * nears the end the zipper is released for good: the head no longer steers, and the zip coasts on
 * at its last speed. The getters read the state left by the latest step.
 */
#include "letters/z/zipper/zee_model.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "runtime/numbers.h"

#include "sound/sound_shortcuts.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"
#include "touch/coord_translator.h"
#include "touch/touch_interface.h"
#include <algorithm>

namespace quillory::letter_z {

namespace {

constexpr double ALONG_PROBE = 0.001;
constexpr double DRIFT_SHARE = 0.67;
constexpr double ZIP_SPREAD = 0.8;
constexpr double HEAD_PULL = 0.05;
// Caps the gap that pulls the head, so a distant finger adds at most 0.075 * 0.05 = 0.00375 to its
// speed per step. With the drag of 0.8, the speed levels off near 0.015.
constexpr double MAX_HEAD_STEP = 0.075;
constexpr double HEAD_DRAG = 0.8;
constexpr double MAX_TURN = 0.33;
constexpr double RELEASE_AT = 0.999;
constexpr double TICK_VOLUME = 60;

Ref<PointSet> sampled(const BezierPath& path) {
    return PointSet::makeFromWeightedBezierPath(path);
}

// Gives the outer line as offsets from the inner one. The copy serves as a result set of the right
// size, and its points are overwritten.
Ref<PointSet> differences(const BezierPath& outer, const PointSet& inner) {
    Ref<PointSet> diffs = inner.copy();
    PointSet::subtractSets(*sampled(outer), inner, *diffs);
    return diffs;
}

} // namespace

ZeeNodeStrip::ZeeNodeStrip(int count)
    : _outputNodesInner(PointSet::make(count)), _outputNodesOuter(PointSet::make(count)), numNodes(count) {}

Point2d ZeeNodeStrip::getInnerPointAtFrac(double frac) const {
    return PointSet::getPointAtFrac(*_outputNodesInner, frac, false);
}

double ZeeNodeStrip::getInnerAngAtFrac(double frac) const {
    return PointSet::getAngleAtFrac(*_outputNodesInner, frac, false);
}

Point2d ZeeNodeStrip::getPointAtProgs(double along, double across) const {
    // An across of 0 is the inner line and 1 the outline.
    return blendPoint2d(PointSet::getPointAtFrac(*_outputNodesInner, along, false),
                        PointSet::getPointAtFrac(*_outputNodesOuter, along, false), across);
}

PointAnglePair ZeeNodeStrip::getForePointAngleCoords(double along, double across) const {
    const Point2d here = getPointAtProgs(along, across);
    // The angle comes from a second point a little further along at the same across, so it follows
    // the strip's present bend.
    return {here, angleBetweenPoints(getPointAtProgs(along + ALONG_PROBE, across), here)};
}

void ZeeNodeStrip::setOutputPoints(const PointSet& inner, const PointSet& outer) {
    _outputNodesInner->match(inner);
    _outputNodesOuter->match(outer);
}

// All six paths need to sample to as many nodes as innerBase, since the blends run over that one
// count. The outer differences read the inner nodes, so those members must be initialised earlier,
// which the order of declaration in the class decides.
ZeeNodeStripZipper::ZeeNodeStripZipper(const BezierPath& innerBase, const BezierPath& innerEnd,
                                       const BezierPath& innerDrift, const BezierPath& outerBase,
                                       const BezierPath& outerEnd, const BezierPath& outerDrift)
    : ZeeNodeStrip(sampled(innerBase)->numPoints()), _innerNodesBase(sampled(innerBase)),
      _innerNodesEnd(sampled(innerEnd)), _innerNodesDrift(sampled(innerDrift)),
      _outerDiffsBase(differences(outerBase, *_innerNodesBase)),
      _outerDiffsEnd(differences(outerEnd, *_innerNodesEnd)),
      _outerDiffsDrift(differences(outerDrift, *_innerNodesDrift)),
      _blendedInnerFinal(_innerNodesEnd->copy()), _blendedDiffsFinal(_outerDiffsEnd->copy()),
      _blendedDiffs(_outerDiffsBase->copy()),
      blendHandler(make<NestedCurveHandler>(Array<Ref<CurveHandler>>{
          CurveHandler::easeOutHandler(), CurveHandler::easeOutHandler(), CurveHandler::sCurveHandler()})) {
    // Starts the output in the closed form, so the strip can be read before its first step.
    _outputNodesInner->match(*_innerNodesBase);
    PointSet::addSets(*_innerNodesBase, *_outerDiffsBase, *_outputNodesOuter);
}

void ZeeNodeStripZipper::progressivelyBlendSets(const PointSet& a, const PointSet& b, PointSet& result,
                                                double progress, double spread,
                                                const CurveHandler& curve) const {
    for (int i = 0; i < numNodes; ++i) {
        // Node i starts to move when progress reaches i / numNodes and finishes one spread later.
        // With 10 nodes, a spread of 0.8 and progress 0.5, node 0 is at 0.625 and node 5 is just
        // starting; node 9 finishes at 1.7, which is why the zip has to run on past 1.
        const double t = clampToUnit((progress - ratio(i, numNodes)) / spread);
        result.setPoint(i, blendPoint2d(a.getPoint(i), b.getPoint(i), curve.getVal(t)));
    }
}

void ZeeNodeStripZipper::stepZipperProg(double zip, double drift) {
    const CurveHandler& sCurve = *CurveHandler::sCurveHandler();
    // The open form is drifted first, because the zip blends below use the result as their target.
    progressivelyBlendSets(*_innerNodesEnd, *_innerNodesDrift, *_blendedInnerFinal, drift, 1, sCurve);
    progressivelyBlendSets(*_outerDiffsEnd, *_outerDiffsDrift, *_blendedDiffsFinal, drift, 1, sCurve);
    progressivelyBlendSets(*_innerNodesBase, *_blendedInnerFinal, *_outputNodesInner, zip, ZIP_SPREAD,
                           *blendHandler);
    progressivelyBlendSets(*_outerDiffsBase, *_blendedDiffsFinal, *_blendedDiffs, zip, ZIP_SPREAD,
                           *blendHandler);
    // The inner nodes were rewritten just above, so the offset does not build up from step to
    // step. Shifting them before the differences are added carries the outline along too.
    _outputNodesInner->shift(_offset.x, _offset.y);
    PointSet::addSets(*_outputNodesInner, *_blendedDiffs, *_outputNodesOuter);
}

// Changes just the closed form; the output nodes follow at the next stepZipperProg.
void ZeeNodeStripZipper::updateBaseForm(const PointSet& inner, const PointSet& outer) {
    _innerNodesBase->match(inner);
    PointSet::subtractSets(outer, inner, *_outerDiffsBase);
}

Point2d ZeeModel::getForeCoords(double along, double across, bool top) const {
    return (top ? _topNodeStrip : _btmNodeStrip)->getForeCoords(along, across);
}

PointAnglePair ZeeModel::getForePointAngleCoords(double along, double across, bool top) const {
    return (top ? _topNodeStrip : _btmNodeStrip)->getForePointAngleCoords(along, across);
}

ZeeModelWithZipper::ZeeModelWithZipper(const BezierGroup& base, const BezierGroup& end,
                                       const BezierGroup& drift)
    : _headPath(base.getPath("inner")) {
    // Both strips take the same inner line as their closed form, so the halves meet along it while
    // the zip is at 0.
    const BezierPath& inner = *_headPath;
    _topNodeStrip = make<ZeeNodeStripZipper>(inner, *end.getPath("topInner"), *drift.getPath("topInner"),
                                             *base.getPath("topOuter"), *end.getPath("topOuter"),
                                             *drift.getPath("topOuter"));
    _btmNodeStrip = make<ZeeNodeStripZipper>(inner, *end.getPath("btmInner"), *drift.getPath("btmInner"),
                                             *base.getPath("btmOuter"), *end.getPath("btmOuter"),
                                             *drift.getPath("btmOuter"));
    _numNodes = _topNodeStrip->getNumPts();
}

void ZeeModelWithZipper::configTouch(DisplayObject& owner, DisplayObject& hitForm,
                                     Ref<CoordTranslator> translator, std::string_view name) {
    // The callbacks are empty because the finger's position is read during the step instead.
    _touchHandler = make<TouchHandler>(owner, TouchInterface::fromDispObj(hitForm), TouchHandler::Callback(),
                                       TouchHandler::Callback(), name);
    _touchHandler->setTranslator(std::move(translator));
}

void ZeeModelWithZipper::setTouchActive(bool on) {
    if (_touchHandler) _touchHandler->setActive(on);
}

Point2d ZeeModelWithZipper::touchPoint() const {
    const Point2d coords = _touchHandler->getCoords();
    // Negates y to match the nodes, whose y runs down.
    return {coords.x, -coords.y};
}

void ZeeModelWithZipper::step() {
    // Taken before the zip moves, and held within 0 to 1, so that the ticker counts travel along
    // the line and not the coasting beyond it.
    const double zipBefore = clampToUnit(_zipProg);
    if (_zipperReleased) {
        // The speed gets no drag here, so the halves go on opening at the pace they had when
        // released.
        _zipProg += _headProgVel;
        _headProg = _progLength + 1;
    } else {
        if (isBeingTugged())
            followFinger();
        else
            restHeadTurn();
        _roteAngle += _roteAngleVel;
        _headProgVel *= HEAD_DRAG;
        _headProg += _headProgVel;
        // Runs after the head has moved, so the slider answers within the same step.
        pullZipPoint();
    }
    _driftOscillator.setTarget(_zipProg * DRIFT_SHARE);
    _driftOscillator.step();
    const double drift = _driftOscillator.getPos();
    topZipper().stepZipperProg(_zipProg, drift);
    btmZipper().stepZipperProg(_zipProg, drift);
    if (_ticker.step(std::min(_zipProg, 1.0) - zipBefore))
        fireSoundAtVolume("zipper.tug.tick", std::abs(_zipProg - zipBefore) * TICK_VOLUME);
}

void ZeeModelWithZipper::followFinger() {
    const Point2d finger = touchPoint();
    const double target = BezierUtil::getClosestFracToCoords(*_headPath, finger,
                                                             {.coarseSamples = 10,
                                                              .refinements = 5,
                                                              .normalized = false,
                                                              .start = _minHeadProgFudge,
                                                              .range = 1.5});
    // The gap feeds the speed, not the position, so the head gathers pace and lags behind the
    // finger.
    _headProgVel += std::clamp(target - _headProg, -MAX_HEAD_STEP, MAX_HEAD_STEP) * HEAD_PULL;
    const Point2d fromBase = rotatePoint(finger - getZipBasePos(), -getZipperBaseRote());
    // The finger is seen from the slider, in the slider's own direction. Dropping the sign of x
    // folds a finger behind the slider to the front, so the tab does not swing right round, and
    // the turn stays within 0.33 either way.
    const double turn = std::clamp(vectorAngle({std::abs(fromBase.x), fromBase.y}), -MAX_TURN, MAX_TURN);
    // Half of the remaining turn is closed per step: a gap of 0.2 becomes 0.1, then 0.05.
    _roteAngleVel = angleDifference(turn, _roteAngle) * 0.5;
}

/// Left alone, the tab leans a little to the side it would fall to.
void ZeeModelWithZipper::restHeadTurn() {
    // The lean is 15 degrees at most, and grows from none as the intro runs from 0 to 1.
    const double target = (std::cos(getZipperBaseRote()) > 0 ? PI / 12 : -PI / 12) * _zipperIntroProg;
    _roteAngleVel = (_roteAngleVel + angleDifference(target, _roteAngle) * 0.05) * 0.9;
}

void ZeeModelWithZipper::pullZipPoint() {
    // The slack allowed between head and slider starts as the full _progLength and is scaled
    // toward the contracted length as the zip opens.
    const double reach = blendNumbers(1, _progLengthContractFudge, curveScurve(2 * _zipProg)) * _progLength;
    // With the head held to reach + 1, the pull below cannot take the zip past 1.
    _headProg = std::min(_headProg, reach + 1);
    if (_zipProg >= RELEASE_AT) {
        _zipperReleased = true;
        // A finger turning back as the zipper lets go must not run the halves shut again.
        _headProgVel = std::max(_headProgVel, 0.0);
    }
    // Inside the reach the slider stays put; beyond it, it is dragged to exactly one reach away.
    // With a reach of 0.2 and the zip at 0.25, a head at 0.5 moves the zip to 0.3. A head falling
    // behind pulls it back in the same way, closing the zipper.
    const double lead = _headProg - _zipProg;
    if (lead > 0 && lead > reach)
        _zipProg = _headProg - reach;
    else if (lead <= 0 && lead < -reach)
        _zipProg = _headProg + reach;
    _zipProg = std::max(_zipProg, 0.0);
}

Point2d ZeeModelWithZipper::getZipBasePos() const {
    // After release the slider rides on the last inner node of the bottom half, so it leaves with
    // that half.
    if (_zipperReleased) return _btmNodeStrip->getInnerPoint(_numNodes - 1);
    return _headPath->getRawPointAtFrac(std::min(_zipProg, 1.0));
}

double ZeeModelWithZipper::getZipperBaseRote() const {
    if (_zipperReleased) return _btmNodeStrip->getInnerAngAtFrac(std::min(_zipProg, 1.0));
    return _headPath->getRawAngleAtFrac(std::min(_zipProg, 1.0));
}

Point2d ZeeModelWithZipper::getHeadPos() const {
    // As the zip goes from 1 to 1.5, the head's lead over the end of the strip shrinks from
    // _progLength to half of it.
    const double settled =
        blendNumbers(_progLength, _progLength / 2, curveScurve(clampToUnit(2 * _zipProg - 2)));
    if (_zipperReleased) return _btmNodeStrip->getInnerPointAtFrac(std::min(_headProg, settled + 1));
    // During the intro the head is displaced along the path, by minus twice _minHeadProgFudge at 0
    // and by nothing at 1.
    return _headPath->getRawPointAtFrac(_headProg + 2 * _minHeadProgFudge * (_zipperIntroProg - 1));
}

/// The way from the head back to the slider, along which the tab lies.
double ZeeModelWithZipper::getZipperHeadRote() const {
    return angleBetweenPoints(getZipBasePos(), getHeadPos());
}

double ZeeModelWithZipper::getZipperHeadFlapAng() {
    const double gap = pointDistance(getZipBasePos(), getHeadPos());
    // A gap shorter than the tab makes it stand up from the face: a gap of half its length gives
    // -60 degrees, a full length or more gives 0. The min keeps the ratio within what acos
    // accepts.
    _currFlap = -std::acos(std::min(_zipperHeadLength, gap) / _zipperHeadLength);
    return _currFlap;
}

// Uses the flap kept by the last getZipperHeadFlapAng call, so that has to be called first for the
// current pose.
double ZeeModelWithZipper::getZipperHeadOffsetY() const {
    return _zipperHeadLength * std::sin(_currFlap);
}

int ZeeModelWithZipper::getZipDir() const {
    // A head level with the zip point counts as behind it and gives 1.
    return _zipperReleased || _headProg > _zipProg ? -1 : 1;
}

Point2d ZeeModelWithZipper::getZipperDragTug() const {
    if (!isBeingTugged()) return {};
    return touchPoint() - getHeadPos();
}

// The halves get opposite offsets, so they part from each other.
void ZeeModelWithZipper::setBlowAway(double amount, double dx, double dy) {
    _topNodeStrip->setOffset(dx * amount, dy * amount);
    _btmNodeStrip->setOffset(-dx * amount, -dy * amount);
}

void ZeeModelWithZipper::updateBaseForm(const BezierGroup& form) {
    // One sampled inner line goes to both strips, so they still meet when closed. The form must
    // sample to the node count fixed at construction.
    const Ref<PointSet> inner = sampled(*form.getPath("inner"));
    _topNodeStrip->updateBaseForm(*inner, *sampled(*form.getPath("topOuter")));
    _btmNodeStrip->updateBaseForm(*inner, *sampled(*form.getPath("btmOuter")));
}

} // namespace quillory::letter_z
