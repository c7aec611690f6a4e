/*
 * Shifts a mouth pose toward a sleeping or an open form by adding a scaled difference from the
 * base pose. The differences are stored with the base mouth's angle taken out and are turned to
 * the current mouth's angle when applied, so they suit a tilted head. A separate helper finds
 * where an x falls along a row of nodes.
 */
#include "letters/z/zebra/mouth_open_form_handler.h"

#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"

namespace quillory::letter_z {

namespace {

double mouthAngle(const BezierGroup& group) {
    return group.getPath("topInner")->getAngleAtFrac(0);
}

/// The change from the base to another pose, turned so that the mouth starts off level.
Ref<BezierGroup> levelDelta(const BezierGroup& base, const BezierGroup& pose) {
    Ref<BezierGroup> delta = BezierGroup::getEmptyGroupBasedOn(base);
    BezierGroup::subtractGroups(pose, base, *delta);
    delta->rotatePoints(-mouthAngle(base));
    return delta;
}

} // namespace

MouthOpenFormHandler::MouthOpenFormHandler(const BezierGroup& base, const BezierGroup& sleep,
                                           const BezierGroup& open)
    : diffGroupOpen(levelDelta(base, open)), diffGroupClosed(levelDelta(base, sleep)),
      _addWorkGroup(BezierGroup::getEmptyGroupBasedOn(base)) {}

void MouthOpenFormHandler::applyToGroup(BezierGroup& group, double opening) {
    const double angle = mouthAngle(group);
    if (opening > 0.5) {
        // The stored difference is copied into the work group first, because scaling and turning
        // would otherwise alter it for later calls.
        _addWorkGroup->matchState(*diffGroupOpen);
        // An opening of 0.75 adds half the open change, and 0.25 adds half the closed one. At 0.5
        // the scale is 0 and the pose stays as it is.
        _addWorkGroup->scalePoints(2 * opening - 1);
    } else {
        _addWorkGroup->matchState(*diffGroupClosed);
        _addWorkGroup->scalePoints(1 - 2 * opening);
    }
    _addWorkGroup->rotatePoints(angle);
    BezierGroup::addGroups(group, *_addWorkGroup, group);
}

double getFracForX(const PointSet& nodes, double x) {
    const int count = nodes.numPoints();
    if (count < 3 || x <= nodes.getPoint(0).x) return 0;
    int k = 1;
    while (k < count - 2 && nodes.getPoint(k).x < x)
        ++k;
    const double gap = nodes.getPoint(k).x - nodes.getPoint(k - 1).x;
    const double t = gap == 0 ? 0 : (x - nodes.getPoint(k - 1).x) / gap;
    return (k + t) / count;
}

} // namespace quillory::letter_z
