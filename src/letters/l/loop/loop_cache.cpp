/*
 * Turns two drawn paths into a table of frames along a twisted band and reads it back by distance.
 * The prep functions bring the paths to size; one of the two setCache methods must then fill the
 * table before a frame is read. Place and pitch come from the profile, depth and heading from the
 * sideways path, and roll from the twist.
 */
#include "letters/l/loop/loop_cache.h"

namespace quillory::letter_l {
namespace {

constexpr double DRAWING_SCALE = 15;

} // namespace

LoopCache::LoopCache(Ref<BezierPath> profile, Ref<BezierPath> sideways, int numFrames)
    : _profile(std::move(profile)), _sideways(std::move(sideways)),
      _frames(Array<BandFrame>::filled(numFrames)), _profileBatch(numFrames, false),
      _sidewaysBatch(numFrames, false) {
    for (int i = 0; i < numFrames; ++i)
        _lapFracs.addNextProg(std::fmod(lapsAt(i), 1));
    _lapFracs.sort();
}

Ref<BezierPath> LoopCache::prepLoopPath(Ref<BezierPath> profile) {
    // Evens out each point's two handles: lengths of 4 and 8 give 6.
    for (const Ref<BezierPathPoint>& point : profile->getPoints())
        point->setBezierLength((point->getHandleLength(0) + point->getHandleLength(1)) / 2);
    profile->scalePoints(DRAWING_SCALE);
    profile->initNormalize();
    return profile;
}

Ref<BezierPath> LoopCache::prepSidewaysPath(Ref<BezierPath> sideways, BezierPath& profile) {
    sideways->zeroPoints();
    // Both ends are made level and brought to one depth, so that the band closes without a kink.
    sideways->getLastPoint()->y = 0;
    sideways->getFirstPoint()->setBezierAngle(0);
    sideways->getLastPoint()->setBezierAngle(0);
    // Centres the swing: a second point at 20 moves to 10, and ends at 0 move to -10.
    sideways->shiftPoints(0, -sideways->getPoint(1)->y / 2);
    sideways->initNormalize();
    profile.initNormalize();
    sideways->scalePoints(profile.totalDist() / sideways->totalDist());
    return sideways;
}

BandFrame LoopCache::makeFrame(double lapFrac, const PointAnglePair& onProfile, double heading,
                               double roll) const {
    return {standUpright(onProfile.pt, _sideways->getYForXFrac(lapFrac)),
            {rote3dAboutX(roll), rote3dAboutY(onProfile.ang), rote3dAboutZ(heading)}};
}

void LoopCache::setCache(double rollOffset, double halfTwists, double margin) {
    const auto& onProfile = _profileBatch.processNormalizedPointsAndAnglesWithProgMap(*_profile, _lapFracs);
    const auto& onSideways = _sidewaysBatch.processPointsAndAnglesWithProgMap(*_sideways, _lapFracs);
    for (int i = 0; i < _frames.count(); ++i) {
        const double lapFrac = std::fmod(lapsAt(i), 1);
        // Frame 150 of 200 is 1.5 laps along; with one half twist and no offset it is rolled by
        // 1.5 PI.
        const double twist = std::floor(lapsAt(i)) + fractionBetween(margin, 1 - margin, lapFrac);
        _frames[i] =
            makeFrame(lapFrac, onProfile[i], onSideways[i].ang, rollOffset + halfTwists * PI * twist);
    }
}

void LoopCache::setCacheWithTwistRange(double start, double rollOffset, double halfTwists) {
    for (int i = 0; i < _frames.count(); ++i) {
        // The table now covers one lap, so its frames are to be read by index: getFrameAtDist
        // counts on two.
        const double laps = std::fmod(ratio(i, _frames.count()) + start, 2);
        const double lapFrac = std::fmod(laps, 1);
        const double roll = rollOffset + PI * (halfTwists * lapFrac + std::floor(laps));
        _frames[i] = makeFrame(lapFrac, _profile->getNormalizedPointAndAngleAtFrac(lapFrac),
                               _sideways->getAngleAtFrac(lapFrac), roll);
    }
}

BandFrame LoopCache::getFrameAtDist(double distance) const {
    const double place = _frames.count() * distance / getTotalDistance();
    // Flooring keeps the fraction between 0 and 1 before the start too: place -0.4 blends frames
    // -1 and 0, wrapped, by 0.6.
    const int index = floorToInt(place);
    const double frac = place - index;
    const BandFrame& from = _frames[wrapIndex(index, _frames.count())];
    const BandFrame& to = _frames[wrapIndex(index + 1, _frames.count())];
    return {blendPoint3d(from.origin, to.origin, frac), ThreeDeeTransform(from.turn).blend(to.turn, frac)};
}

} // namespace quillory::letter_l
