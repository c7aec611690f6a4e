/*
 * Hangs five bell-tipped arms on the stem and bends each by blending four poses. JesterCap::step
 * places the arms, then passes them the drag as a push; each arm tracks its resting bell point
 * with a spring and turns the spring's lag into two blend values. Rendering splits an arm over
 * three layers: its back goes into its own graphics, while its front and bell go into shapes
 * shared by all arms. Those shared shapes must therefore have the same position and rotation as
 * the arms.
 */
#include "letters/p/parade/jester_cap.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/system_config.h"

#include <fmt/format.h>

namespace quillory::letter_p {

namespace {

// Shifts only the listed points and does not rebuild the path, so the caller does that after its
// last shift. The indices are not checked.
void movePoints(BezierPath& path, std::initializer_list<int> indices, Point2d by) {
    for (const int index : indices)
        path.getPoint(index)->fromPoint(path.getPoint(index)->toPoint() + by);
}

} // namespace

JesterCapArm::JesterCapArm(DisplayObject& reference, Ref<BezierPathMatrix> fore, Ref<BezierPathMatrix> aft,
                           double bellRadius, Colors colors)
    : _reference(reference), _forePath(std::move(fore)), _aftPath(std::move(aft)), _bellRad(bellRadius),
      _colors(colors) {
    // The middle blend is the rest pose, and the bell's place in it is stored as the point for the
    // spring to follow. Being fixed in the arm's frame, it does not feed the arm's own bending
    // back into the spring.
    _forePath->setBlend(0.5, 0.5);
    _aftPath->setBlend(0.5, 0.5);
    _motionPoint = _forePath->getPoint(BELL_INDEX)->toPoint();
    if (SystemConfig::iPadEquivalent > 4) _forePath->roundDistroToScale(2);
}

/// The bell's spring follows its place in the parade's fixed frame; its lag, kept within 70 either way, picks
/// the pose, and the drag pushes the tip.
void JesterCapArm::step(Point2d push) {
    const Point2d target = _reference.globalToLocal(localToGlobal(_motionPoint));
    // On the first step the spring starts on its target, so the arm does not swing in from the
    // origin.
    if (pointIsUnset(_currPos)) _tracker.setPos(target);
    _currPos = target;
    _tracker.setTarget(target);
    _tracker.step();
    Point2d lagged = _tracker.getPos() - _currPos;
    Point2d vel = _tracker.getVel();
    // Past the limit the lag is cut and the speed on that axis dropped: a lag of 100 becomes 70
    // with no speed left to press against the limit. The other axis is untouched.
    if (std::abs(lagged.x) > MAX_LAG) {
        lagged.x = std::clamp(lagged.x, -MAX_LAG, MAX_LAG);
        vel.x = 0;
    }
    if (std::abs(lagged.y) > MAX_LAG) {
        lagged.y = std::clamp(lagged.y, -MAX_LAG, MAX_LAG);
        vel.y = 0;
    }
    // The limited lag and speed go back into the spring, so the next step continues from the pose
    // that is shown.
    _tracker.setPos(_currPos + lagged);
    _tracker.setVel(vel);
    // Lags of -70, 0 and 70 map to 0, 0.5 and 1, and averaging with the previous value softens the
    // change: from 0.5, a lag of 70 gives 0.75, then 0.875. The cap keeps the blend below 1.
    _ix = std::min((clampToUnit(lagged.x / (2 * MAX_LAG) + 0.5) + _ix) / 2, 0.999);
    _iy = std::min((clampToUnit(lagged.y / (2 * MAX_LAG) + 0.5) + _iy) / 2, 0.999);
    _forePath->setBlend(_ix, _iy);
    _aftPath->setBlend(_ix, _iy);
    // The push comes on top of the blended pose, in full at the bell and by half at the
    // neighbouring points, so that the arm bends instead of kinking at its tip. Both paths are
    // rebuilt only after the last shift.
    movePoints(*_forePath, {BELL_INDEX}, push);
    movePoints(*_forePath, {1, 3, 0}, push * 0.5);
    movePoints(*_aftPath, {1, 2}, push * 0.5);
    _forePath->rebuild();
    _aftPath->rebuild();
}

// Clears only the arm's own graphics. The other two are shared, so the caller clears them once
// before the first arm draws.
void JesterCapArm::updateRender(Graphics& bells, Graphics& fronts) {
    Graphics& back = graphics();
    back.clear();
    back.beginFill(_colors.dark);
    _aftPath->drawWithCubicCurves(back);
    back.endFill();
    fronts.beginFill(_colors.light);
    _forePath->drawWithCubicCurves(fronts);
    fronts.endFill();
    const Point2d bell = _forePath->getPoint(BELL_INDEX)->toPoint();
    bells.beginFill(_colors.bell);
    bells.drawCircle(bell.x, bell.y, _bellRad);
    bells.endFill();
}

void JesterCap::configForms(ParadeMember& member, double s, const Palette& palette) {
    std::array<Ref<BezierGroup>, 4> poses;
    for (int i = 0; i < 4; ++i) {
        const std::string key = fmt::format("P_JesterCap_{}", i);
        poses[i] = i == 3 ? DataManager::getWeightedBezierGroup(key) : DataManager::getBezierGroup(key);
        poses[i]->scalePoints(1.055);
        poses[i]->shiftPoints(18, -3);
    }
    // Poses 0 to 2 take their point distribution from pose 3, matched by path label, so each label
    // in them must also exist in pose 3.
    for (int i = 0; i < 3; ++i) {
        for (const auto& path : poses[i]->getPaths())
            path->matchDistro(*poses[3]->getPath(path->label));
        for (const auto& path : poses[i]->getPaths())
            path->setDoWeighting(true);
    }
    // The poses enter the two-by-two grid in the order 3, 0, 2, 1, so a pose's number is not its
    // place in the grid.
    const auto matrix = [&](const std::string& label) {
        return make<BezierPathMatrix>(2, 2,
                                      BezierPaths{poses[3]->getPath(label), poses[0]->getPath(label),
                                                  poses[2]->getPath(label), poses[1]->getPath(label)});
    };
    for (int h = 0; h < 5; ++h) {
        const bool first = h % 2 == 0;
        const JesterCapArm::Colors colors{palette.getColor(first ? "a.light" : "b.light"),
                                          palette.getColor(first ? "a.dark" : "b.dark"),
                                          palette.getColor("bell")};
        _arms[h] = make<JesterCapArm>(container(), matrix(fmt::format("fore{}", h)),
                                      matrix(fmt::format("aft{}", h)), 16 * s, colors);
    }
    // This order stacks the backs and differs from STACK_SEQ, which orders the fronts and bells.
    // The band, fronts and bells are added afterwards to lie above them.
    for (const int h : {0, 2, 4, 3, 1})
        member.addFgClip(_arms[h]);
    Graphics& band = _band->graphics();
    band.beginFill(palette.getColor("band"));
    poses[0]->getPath("band")->drawWithCubicCurves(band);
    band.endFill();
    member.addFgClip(_band);
    member.addFgClip(_foreShape);
    member.addFgClip(_bellClip);
    _motionOscillator = &member.configMotionOscillator(0.2, 0.95);
}

void JesterCap::step(double) {
    const Point2d lag = _motionOscillator->getPos();
    _attachPt = member().getAttachPointAtFrac(false, 0.999);
    // An arm has to be placed before it steps, because its step converts the bell point through
    // the arm's current position and rotation.
    for (const auto& arm : _arms) {
        arm->setPosition(_attachPt.pt);
        arm->setRadRote(_attachPt.ang);
    }
    _foreShape->setPosition(_attachPt.pt);
    _foreShape->setRadRote(_attachPt.ang);
    // A lag of 20 pushes the bell by -10 and the half-weighted points by -5.
    for (const auto& arm : _arms)
        arm->step(lag * -0.5);
}

/// The backs lie under the band, the fronts over it in the order 0, 4, 1, 3, 2, and the bells on top.
void JesterCap::updateRender() {
    _bellClip->graphics().clear();
    _foreShape->graphics().clear();
    for (const int h : STACK_SEQ)
        _arms[h]->updateRender(_bellClip->graphics(), _foreShape->graphics());
    for (const auto& clip : {_band, _bellClip}) {
        clip->setPosition(_attachPt.pt);
        clip->setRadRote(_attachPt.ang);
    }
}

} // namespace quillory::letter_p
