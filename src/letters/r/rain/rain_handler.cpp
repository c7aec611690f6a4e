/*
 * Makes, moves, lands and reuses the raindrops of a scene, and sets how loud the rain is. A step
 * adjusts the rain's strength, turns the outlines y up, adds the drops that are due, then moves
 * each drop and tests it against the dome, the outlines and the ground. Finished drops move from
 * the live list to a spare list, which addDrop draws on before it makes new ones. render follows
 * step and places the drops on screen, and the next step's dome test reads those places.
 */
#include "letters/r/rain/rain_handler.h"

#include "display/color_tools.h"
#include "display/depth_container.h"
#include "geometry/maths.h"
#include "geometry/points/point_group.h"
#include "geometry/points/point_set.h"
#include "letters/r/rain/rain_drop.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_point.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double SLOWEST_INTERVAL = 180;

constexpr double FADE_OUT_STEP = -5;
constexpr double FADE_IN_STEP = 2;

constexpr Point2d DROP_VEL{-0.75, -9};
constexpr double SPAWN_HEIGHT = 666;
// A fall from 666 at 9 a frame takes 74 frames, and 74 times the drift of 0.75 is 55.5.
constexpr double SPAWN_SHIFT = 55.5; ///< So that the drift brings them over the middle.
constexpr double SPAWN_HALF_SPAN = 400;
constexpr double SPAWN_LEAD = 20; ///< Of the ground's speed: upwind while the robot runs.
constexpr double SPAN_SHRINK = 4.000000000000001;
constexpr double DOME_LEAD = 3.5;
constexpr double DOME_SCREEN_TOP = 100;

constexpr double NEAR_FADE = 0.03125;
constexpr double FAR_FADE_RANGE = 0.4375;

double shortestDropInterval() {
    return SystemConfig::isPhoneBelow(3) ? 0.8 : 0.6;
}

} // namespace

RainHandler::RainHandler(const Ref<ThreeDeePoint>& anchor, const Ref<DepthContainer>& container,
                         double letterThickness, const Colors& colors)
    : _container(container), _shortestInterval(shortestDropInterval()), _aPt(anchor),
      _letterThickness(letterThickness), _colors(colors) {}

RainHandler::~RainHandler() = default;

void RainHandler::setFrequencyFactor(double factor) {
    _dropCountMax = blendNumbers(SLOWEST_INTERVAL, _shortestInterval, factor);
}

/// The rain dies away while the robot is carried, and comes back only once it stands again.
void RainHandler::stepStrength(Robot robot) {
    double change = FADE_OUT_STEP;
    // Let go in mid-air, the rain recovers at once if some strength is left; from zero it needs
    // the robot on the ground. A counter of 180 empties in 36 frames and fills in 90.
    if (!robot.dragged && (robot.onGround || _activeCounter.getCount() > 0)) change = FADE_IN_STEP;
    _activeCounter.step(change);

    // Single hits sound at first, and fall silent as the steady sound swells.
    _rainSoundCounter.step();
    const double active = _activeCounter.getProg();
    const double swell = _rainSoundCounter.getProg();
    sustainSound("rain.rolling", active * swell);
    // The two volumes add up to the rain's strength. Once the steady sound is full this is 0, and
    // the splashes skip their own sound.
    _rainDropSoundFactor = active * (1 - swell);
}

void RainHandler::step(Robot robot, PointGroup& outlines, double groundVel, const ThreeDeeTransform& view) {
    stepStrength(robot);
    // The drops count y upward, so the caller's own outlines are flipped for the length of this
    // step and flipped back at its end. Leaving in between would hand them back upside down.
    outlines.scaleY(-1);
    gatherBounds(outlines);

    _dropCount += 1;
    _domeOffsetX = -DOME_LEAD * groundVel;
    // More than one drop can be due in a frame. At an interval of 0.6 the first frame adds one and
    // keeps 0.4; the next reaches 1.4, adds two and keeps 0.2.
    while (_dropCount > _dropCountMax) {
        // With a ground speed of -10 the dome's centre moves to 35, the drops start about 235, and
        // the half span grows from 400 to 440.
        addDrop(_domeOffsetX - SPAWN_LEAD * groundVel, SPAWN_HALF_SPAN - SPAN_SHRINK * groundVel,
                _allBounds.xMin, view);
        _dropCount -= _dropCountMax;
    }
    // The dome's size and shift are brought to screen scale here, for the second half of
    // checkForVisible.
    _domeVizOffset = _domeOffsetX * _aPt->depth();
    _domeVizRad = DOME_R * _aPt->depth();

    // Newest first, so that removing one leaves the rest to come in order.
    for (int i = numDrops() - 1; i >= 0; --i) {
        RainDrop& drop = *_raindrops[i];
        drop.step(groundVel);
        if (!drop.isVisible()) checkForVisible(drop);
        if (drop.isFalling()) checkForCollision(drop, outlines);
        if (drop.isComplete()) removeDrop(i);
    }
    outlines.scaleY(-1);
}

void RainHandler::gatherBounds(const PointGroup& outlines) {
    _setBounds.setLength(outlines.numSets());
    _allBounds.clear();
    for (int i = 0; i < outlines.numSets(); ++i) {
        _setBounds[i] = outlines.getSets()[i]->determineBounds();
        _allBounds.integrateBounds(_setBounds[i]);
    }
}

void RainHandler::addDrop(double centerX, double halfSpan, double letterXMin, const ThreeDeeTransform& view) {
    const double across = randomFraction();
    const double deep = randomFraction();
    const double x = centerX + 2 * halfSpan * across - halfSpan;
    const double depth = -DOME_R + 2 * DOME_R * deep;

    Ref<RainDrop> drop;
    if (_spareDrops.isEmpty())
        drop = make<RainDrop>(_aPt);
    else
        drop = _spareDrops.pop();
    // Clears whatever a spare drop kept from its last fall, so new and reused drops start alike.
    drop->restart({.depth = depth,
                   .pos = {x + SPAWN_SHIFT, SPAWN_HEIGHT},
                   .vel = DROP_VEL,
                   .domeCutoff = _doDomeCutoff});
    // Gives the drop a screen place before its first render, because the dome test may read it in
    // this same step.
    drop->customLocate(view);

    // x is without the shift, so over still ground it is where the drop will land, not where it
    // starts.
    if (x > letterXMin && depth < _letterThickness / 2)
        _container->addFgClip(drop);
    else
        _container->addBgClip(drop);

    // Farther drops fade into the background.
    const double fade = NEAR_FADE + FAR_FADE_RANGE * deep;
    // The share of background runs from 0.03125 at depth -350 to 0.46875 at 350. The colours are
    // set anew at each start, since the depth is new too.
    drop->setColors(blendColors(_colors.drop, _colors.background, fade),
                    blendColors(_colors.gleam, _colors.background, fade));
    _raindrops.push(std::move(drop));
}

/// Inside a cylinder about the dome's centre, and on screen below a line or within a half disc above it.
void RainHandler::checkForVisible(RainDrop& drop) const {
    if (!_doDomeCutoff) return drop.setViz(true);

    const Point3d place = drop.getPos3d();
    const double x = place.x - _domeOffsetX;
    const double y = place.y;
    if (!(std::abs(y) < DOME_R && std::abs(x) < DOME_R && std::hypot(x, y) < DOME_R)) return;

    // This is the place from the last locating, so it trails the step just made.
    const Point2d screen = drop.getVizCoords();
    const double sx = screen.x - _domeVizOffset;
    if (!(std::abs(sx) < _domeVizRad)) return;
    if (screen.y <= DOME_SCREEN_TOP && !(std::hypot(sx, screen.y - DOME_SCREEN_TOP) < _domeVizRad)) return;
    drop.setViz(true);
}

/// A drop in the slab splashes on the first outline it has crossed since the frame before last; any drop that
/// has fallen through the ground splashes there.
void RainHandler::checkForCollision(RainDrop& drop, const PointGroup& outlines) {
    // A drop still outside the dome passes through the outlines. The ground test below has no such
    // condition, so unseen drops also come to an end and can be reused.
    if (drop.isVisible() && std::abs(drop.getPos3d().y) < _letterThickness / 2) {
        const PointSets& sets = outlines.getSets();
        for (int i = 0; i < sets.count(); ++i)
            if (splashOnOutline(drop, *sets[i], _setBounds[i])) return;
    }
    if (drop.getPos2d().y < 0) splashOnGround(drop);
}

bool RainHandler::splashOnOutline(RainDrop& drop, const PointSet& outline, const Bounds& bounds) {
    const Point2d pos = drop.getPos2d();
    const Point2d vel = drop.getVel2d();
    const Point2d before = pos - vel * 2;
    // The cheap test comes first: with neither end of the stretch inside the outline's bounds, the
    // search for crossings is skipped.
    if (!bounds.pointIsWithin(before) && !bounds.pointIsWithin(pos)) return false;

    PointAnglePair crossing;
    PointSetUtil::getIntersectionProgValsWithLoop(outline, pos.x, pos.y, std::atan2(vel.y, vel.x),
                                                  _crossingFracs);
    for (const double frac : _crossingFracs) {
        PointSet::configPointAndAngleAtFrac(crossing, outline, frac, true);
        // The crossings are those of the drop's whole line, so the ones outside the last two
        // frames' stretch are passed over. That stretch is 18 high and 1.5 wide.
        if (!Maths::isPointWithinSegmentBounds(crossing.pt, before, pos)) continue;
        drop.setPos2d(crossing.pt);
        drop.setToSplash(crossing.ang, false);
        if (_rainDropSoundFactor > 0) fireSoundAtVolume("rain.hit.robot", _rainDropSoundFactor);
        return true;
    }
    return false;
}

void RainHandler::splashOnGround(RainDrop& drop) {
    const Point2d pos = drop.getPos2d();
    const Point2d vel = drop.getVel2d();
    // Goes back along the fall to height 0: from y = -9 that is one frame's worth, which moves x
    // by 0.75. It relies on a vertical speed other than zero.
    drop.setPos2d({pos.x - (pos.y / vel.y) * vel.x, 0});
    drop.setToSplash(0, true);
    if (_rainDropSoundFactor > 0) fireSoundAtVolume("rain.hit.ground", _rainDropSoundFactor);
}

void RainHandler::removeDrop(int index) {
    // The reference is moved out before its slot is removed, so the drop lives on in the spare
    // list.
    Ref<RainDrop> drop = std::move(_raindrops[index]);
    _raindrops.remove(index);
    if (_container) _container->removePart(*drop);
    _spareDrops.push(std::move(drop));
}

void RainHandler::render(const ThreeDeeTransform& view) {
    const double active = _doDomeCutoff ? _activeCounter.getProg() : 1;
    for (const Ref<RainDrop>& drop : _raindrops) {
        drop->render(view);
        // Set after the drop's own render, which writes an alpha with the fade-in alone and would
        // undo the rain's strength.
        drop->setAlpha(drop->getIntroProg() * active);
    }
    // Comes last, when the drops have their new places.
    if (_container) _container->updateDepths();
}

} // namespace quillory::letter_r
