/*
 * Turns the band's depth at a spot into one to sort by. The owner sets the coordinates, then
 * places and projects the points, and only after that may facings and depths be read. A facing is
 * the difference in distance between the spot and its probe.
 */
#include "letters/l/lizard/lizard_depth_sampler.h"

namespace quillory::letter_l {
namespace {

// As shares of the depth.
constexpr double CLEAR_OF_RUNGS = 0.03;
constexpr double CLEAR_OF_TWIN = 0.01;

} // namespace

LizardDepthSampler::LizardDepthSampler(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker,
                                       Probes probes)
    : _walker(walker), _control(make<ThreeDeePoint>(anchor)) {
    if (probes == Probes::None) return;
    _points.push(_control);
    _up = _points.push(make<ThreeDeePoint>(anchor));
    if (probes == Probes::UpAndAcross) _across = _points.push(make<ThreeDeePoint>(anchor));
}

void LizardDepthSampler::setCoords(Point2d sideView) {
    _control->setRestPose(standUpright(sideView));
    if (_up) _up->setRestPose({sideView.x, 0, sideView.y + 1});
    if (_across) _across->setRestPose(standUpright(sideView, 1));
}

double LizardDepthSampler::getDepth() const {
    // Without a boost the facing is not asked for, so this also works for a sampler with no
    // probes.
    return _walker.depthAt(_control->ix) + (zBoost == 0 ? 0 : zBoost * getZDir());
}

double LizardDepthSampler::getDepthOfSpanTo(const LizardDepthSampler& other, int side, double bias) const {
    const double here = getDepth();
    const double there = other.getDepth();
    const int zDir = getZDir();
    const double apart = side == 0 ? 0 : CLEAR_OF_TWIN * side * getYDir();
    // This sampler needs its up probe; the other does not. With depths of 100 here and 120 there,
    // no side and no bias, the result is 120 + 3 = 123 from above and 100 - 3 = 97 from below.
    return (zDir < 0 ? std::min(here, there) : std::max(here, there)) +
           here * (CLEAR_OF_RUNGS * zDir + bias + apart);
}

} // namespace quillory::letter_l
