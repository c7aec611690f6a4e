#include "letters/k/kettle/kettle_paths.h"

#include "data/data_manager.h"

namespace quillory::letter_k {
namespace {

constexpr int LID_RIM = 2;     ///< The index of the rim in the lid's outline.
constexpr double LID_SINK = 1; ///< Keeps the background from showing between lid and body.

void turnIntoProfile(BezierPath& halfOutline, int originIndex) {
    halfOutline.rotatePoints(-HALF_PI);
    halfOutline.shiftPoints(-halfOutline.getPoint(originIndex)->x, 0);
    halfOutline.initNormalize();
}

/// The handle is drawn from one foot to its apex. The whole of it starts at the other foot.
void completeArch(BezierPath& handle) {
    BezierPathPoint& apex = *handle.getPoint(1);
    apex.setBezierLength(apex.getHandleLength(0));
    apex.setBezierAngle(PI);

    const Ref<BezierPathPoint> otherFoot = handle.getFirstPoint()->clone();
    otherFoot->reverse();
    otherFoot->scaleX(-1);
    handle.pushPoint(otherFoot);
    handle.scalePoints(-1);
}

} // namespace

KettlePaths::KettlePaths(double scale) {
    const Ref<BezierGroup> drawing = DataManager::getBezierGroup("K_kettle");
    drawing->scalePoints(scale);

    lid = drawing->getPath("lid");
    lidZ = -lid->getPoint(LID_RIM)->y - LID_SINK;
    turnIntoProfile(*lid, LID_RIM);
    lidRadius = std::abs(lid->getPoint(LID_RIM)->y);

    body = make<BezierPathBlended>(drawing->getPath("body"), drawing->getPath("bodyPressed"));
    restingHeight = swellBody(0);

    for (const char* name : {"spout", "spoutPressed"})
        drawing->getPath(name)->scalePointsY(-1);
    spout = make<BezierPathBlended>(drawing->getPath("spout"), drawing->getPath("spoutPressed"));

    handle = drawing->getPath("handle");
    completeArch(*handle);
}

double KettlePaths::swellBody(double amount) {
    body->setProg(amount);
    const double height = -body->getFirstPoint()->y;
    turnIntoProfile(*body, 0);
    return height;
}

} // namespace quillory::letter_k
