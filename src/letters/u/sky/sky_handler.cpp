/*
 * Clouds are spawned by distance climbed, not by time, and recycled instead of destroyed. A
 * handler adds up the vertical motion passed to its step, puts a cloud above the stage when enough
 * has gathered, then moves the shown clouds and retires those that have sunk below the stage or
 * finished bursting. Retired clouds wait in a second list with their burst undone, ready to be
 * placed again.
 */
#include "letters/u/sky/sky_handler.h"

#include "display/display_short_cuts.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>
#include <fmt/format.h>

namespace quillory::letter_u {
namespace {

constexpr double CLOUD_DEPTH = 2000; ///< Seen from as far as its focal length, a cloud is at its own size.
constexpr double FIRST_CLOUD_HEAD_START = 100;

} // namespace

// SkyUnit

Ref<ThreeDeePoint> SkyUnit::makeCloudRoot() {
    // Static, because it runs while the base class is still being built, before the cloud's own
    // members exist.
    const Ref<ThreeDeePoint> root = ThreeDeePoint::makeRoot(CLOUD_DEPTH);
    root->setCoords(0, CLOUD_DEPTH, 0);
    root->locate();
    return root;
}

SkyUnit::SkyUnit(int cloudColor, int shadeColor, bool isNear, std::string_view name)
    : SimpleCloud(makeCloudRoot(), SimpleClouds::getCloudNodePosArr(5, 5, 3, 2), cloudColor, shadeColor),
      _isNear(isNear) {
    // The puffs are located and rendered once here so that the positions read below are settled;
    // bursts start from them and resets return to them.
    locate();
    updateRender(ThreeDeeTransform::nullTransform());
    for (const Ref<ThreeDeeCircle>& node : nodes) {
        _burstProgVariations.push(0.5 * randomFraction());
        _restPlaces.push(node->position());
    }
    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*this), bind(&SkyUnit::onTouch),
                                       TouchHandler::Callback{}, name);
}

void SkyUnit::setPos(Point2d pos) {
    _pos = pos;
    setPosition(pos);
}

void SkyUnit::setDepth(double depth) {
    _depthVal = depth;
    setScaleXY(2 * depth);
}

void SkyUnit::step(double dx, double dy) {
    _pos.x += dx;
    // Only the vertical motion is scaled by depth: for a dy of 10, a cloud at 0.8 sinks 8 and one
    // at 0.5 sinks 5.
    _pos.y += _depthVal * dy;
    setPosition(_pos);
    if (!_isBursting) return;
    _burstCounter.step();
    setBurstProg(_burstCounter.getProg());
}

void SkyUnit::onTouch(const Ref<TouchTracker>&) {
    _isBursting = true;
    fireSoundAtVolume("upwards.cloud.poof", _soundDampen);
    fireSoundAtVolume(_isNear ? "upwards.cloud.poof.near" : "upwards.cloud.poof.far", _soundDampen);
    // A burst can't be started twice; touch stays off until the cloud is next put in the sky.
    _touchHandler->deactivate();
}

/// Every puff flies out to twice its distance from the middle and shrinks away, some a little later.
void SkyUnit::setBurstProg(double prog) {
    for (int i = 0; i < nodes.count(); ++i) {
        const ThreeDeeCircle& node = *nodes[i];
        // A puff with variation 0.25 is done at progress 0.75, and the clamp holds it there for
        // the rest.
        const double out = curveEaseOut(clampToUnit(fractionBetween(0, 1 - _burstProgVariations[i], prog)));
        nodes[i]->setPosition(_restPlaces[i] * (1 + out));
        nodes[i]->setScaleXY(0.02 * (1 - out) * node.r * node.anchorPoint->depth());
    }
}

void SkyUnit::resetBurst() {
    _burstCounter.reset();
    setBurstProg(0);
    _isBursting = false;
}

// SkyHandler

SkyHandler::SkyHandler(const Ref<ThreeDeePoint>& anchor, int cloudColor, int shadeColor, int skyColor,
                       Point2d stageSize)
    : ThreeDeePart(anchor), _stageSize(stageSize), _cloudColor(cloudColor), _shadeColor(shadeColor),
      _skyColor(skyColor), _cloudDistFreq(getCloudFreq()), _yDist(_cloudDistFreq - FIRST_CLOUD_HEAD_START) {}

double SkyHandler::getCloudFreq() {
    return blendNumbers(400, 600, randomFraction());
}

Ref<SkyUnit> SkyHandler::getSkyUnit(bool isNear) {
    if (_unusedUnits.isEmpty())
        return make<SkyUnit>(_cloudColor, _shadeColor, isNear, fmt::format("cloud{}", _cloudsMade++));
    // Retired clouds go in at the front and are taken from the back, so the one idle longest
    // returns first.
    Ref<SkyUnit> unit = _unusedUnits.last();
    _unusedUnits.pop();
    return unit;
}

/// Each new cloud stands a quarter to three quarters of the width, and of the depth, from the last.
void SkyHandler::addSkyUnit() {
    const double x = blendNumbers(0, _stageSize.x, _xProg);
    const double depth = blendNumbers(0.8, 0.5, _yProg);
    _pruneY = globalToLocal({0, _stageSize.y + 50}).y;
    const Ref<SkyUnit> unit = getSkyUnit(_yProg > 0.5);
    addFgClip(unit);
    unit->setTouchActive(true);
    _skyUnits.push(unit);
    unit->setPos(globalToLocal({x, -50}));
    unit->setDepth(depth);
    tintBy(*unit, _skyColor, 0.5 * _yProg);
    unit->setSoundDampen(1 - 0.75 * _yProg);
    _xProg = std::fmod(_xProg + blendNumbers(0.25, 0.75, randomFraction()), 1);
    _yProg = std::fmod(_yProg + blendNumbers(0.25, 0.75, randomFraction()), 1);
}

void SkyHandler::step(double dx, double dy) {
    // A climb arrives as a negative dy, so it adds to the distance; sinking takes it away again
    // and delays the next cloud.
    _yDist -= dy;
    if (_yDist > _cloudDistFreq) {
        // The overshoot carries over: at 507 with a spacing of 500, 7 counts towards the next
        // cloud. The old spacing must be subtracted before a new one is drawn.
        _yDist -= _cloudDistFreq;
        addSkyUnit();
        _cloudDistFreq = getCloudFreq();
    }
    // Backwards, since removing an entry shifts those after it.
    for (int i = _skyUnits.count() - 1; i >= 0; --i) {
        const Ref<SkyUnit> unit = _skyUnits[i];
        unit->step(dx, -dy);
        if (unit->getPos().y <= _pruneY && !unit->burstComplete()) continue;
        removeChild(*unit);
        // Without this the burst would still count as complete, and the reused cloud would be
        // removed on its first step.
        unit->resetBurst();
        unit->setTouchActive(false);
        _skyUnits.remove(i);
        _unusedUnits.insert(0, unit);
    }
}

} // namespace quillory::letter_u
