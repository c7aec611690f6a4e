/*
 * Builds the bodies of the solar system from a table and a set of placed objects, and steps them
 * together. Bodies are added first and activated later: all added ones are stepped, but only
 * active ones collide, and only those activated as planets count for averages, falling and the
 * dragging test. A step spreads time offsets between neighbours, moves the bodies, resolves
 * collisions, and then passes the moon's and sun's displacement on for the next step. The sun must
 * be added before the first step.
 */
#include "letters/o/orbit/system_model.h"

#include "data/obj_pos_set.h"
#include "runtime/system_config.h"

#include <array>
#include <cmath>

namespace quillory::letter_o {
namespace {

/// Real periods of the planets, in years, their days (negative turns backward) and where they start, in
/// turns.
struct PlanetRecord {
    std::string_view name;
    double period;
    double rotePeriod;
    double initAngle;
};

// Whole turns do not change where a body starts, so 9.25 points the same way as 0.25.
constexpr std::array<PlanetRecord, 9> PLANETS{{{"mercury", 0.24, 58.6462, 0.25},
                                               {"venus", 0.47, -243.0187, 0.55},
                                               {"earth", 1.0, 1.0, 9.25},
                                               {"mars", 1.881, 1.02595675, 0.75},
                                               {"jupiter", 11.86, 0.41007, 0.45},
                                               {"saturn", 29.46, 0.426, 0.25},
                                               {"uranus", 84.32, -0.71833, 0.25},
                                               {"neptune", 164.8, 0.67125, 0.25},
                                               {"pluto", 248.1, -6.38718, 0.25}}};

constexpr PlanetRecord SUN{"sun", 0.20794520547945206, 25.37, 0.25};
constexpr PlanetRecord MOON{"moon", 0.15, 27.321661, 0};
constexpr double MOON_TILT = -PI / 8;
constexpr double SUN_SPRING = 0.05;
constexpr double SUN_SPRING_DECAY = 0.95;

/// A year, and a day, in frames.
constexpr double FRAMES_PER_YEAR = 365;
constexpr double CLASSIC_PHONE_ORBIT_SCALE = 0.8;

/// How far along the list a drag is felt, and how strongly.
constexpr int COUPLING_REACH = 9;
// A held or last held body pulls ten times as hard as a free one.
constexpr double DRAGGED_COUPLING = 0.01;
constexpr double FREE_COUPLING = 0.001;
constexpr double MOON_PUSH = 0.1;
constexpr double SUN_WOBBLE_SHARE = 0.5;

} // namespace

// The name needs an entry in the position set: its distance from the origin becomes the orbit's
// radius, and half its width the body's. The square root narrows the spread of the periods, so
// 248.1 years become about 5,749 frames instead of 90,557. Days are not narrowed in this way.
Ref<PlanetModel> SystemModel::makeModel(const std::string& name, const PlanetModel* center, double period,
                                        double initAngle, double rotePeriod) {
    const Ref<ObjPosData> place = _planetPosData->getObject(name);
    double orbitRad = std::hypot(place->x, place->y);
    if (SystemConfig::isClassicPhoneSize) orbitRad *= CLASSIC_PHONE_ORBIT_SCALE;
    const OrbitDataSimple orbit{.orbitRad = orbitRad,
                                .orbitPeriod = std::sqrt(period) * FRAMES_PER_YEAR,
                                .initAngle = initAngle * TWO_PI};
    auto model =
        make<PlanetModel>(name, center, place->getActualWidth() / 2, orbit, rotePeriod * FRAMES_PER_YEAR);
    // The order of adding matters later: bodies step in it, and coupling measures closeness by it.
    _allModels.push(model);
    return model;
}

Ref<PlanetModel> SystemModel::addPlanet(const std::string& name) {
    if (name == MOON.name) {
        // Earth has to be added before the moon, since the centre is looked up once, here, and
        // then kept.
        _moon = makeModel(name, getModel("earth").get(), MOON.period, MOON.initAngle, MOON.rotePeriod);
        _moon->setOrbitTilt(MOON_TILT, MOON_TILT);
        return _moon;
    }
    if (name == SUN.name) {
        _sun = makeModel(name, nullptr, SUN.period, SUN.initAngle, SUN.rotePeriod);
        _sun->overrideOrbitOffsetSpring(SUN_SPRING);
        _sun->overrideOrbitOffsetSpringVelDecay(SUN_SPRING_DECAY);
        return _sun;
    }
    for (const PlanetRecord& planet : PLANETS)
        if (planet.name == name)
            return makeModel(name, nullptr, planet.period, planet.initAngle, planet.rotePeriod);
    return nullptr;
}

void SystemModel::activateModel(std::string_view name, bool isPlanet) {
    const Ref<PlanetModel> model = getModel(name);
    // An unknown name or a second activation is ignored, so a body enters the lists only once.
    if (!model || model->isActive()) return;
    model->setActive(true);
    _activeModels.push(model);
    if (isPlanet) _planetModels.push(model);
}

Ref<PlanetModel> SystemModel::getModel(std::string_view name) const {
    for (const Ref<PlanetModel>& model : _allModels)
        if (model->name() == name) return model;
    return nullptr;
}

void SystemModel::step(double dt) {
    // The last held body keeps its role after release, until another is held. If several are held,
    // the latest in the list wins.
    for (const Ref<PlanetModel>& model : _allModels)
        if (model->isDragging()) _lastDragged = model;
    // Runs before the steps, which damp and clamp the velocities it adds.
    coupleTimeOffsets();

    for (const Ref<PlanetModel>& model : _allModels)
        model->step(dt, model == _lastDragged);
    // The sun and the moon turn twice as fast as the table says.
    _sun->step(dt, false);
    // This is a full second step, so the orbit speeds up as well: with dt 1, the moon's period of
    // about 141 frames passes in about 71 calls.
    if (_moon && _moon->isActive()) _moon->step(dt, _moon == _lastDragged);

    for (const Ref<PlanetModel>& model : _activeModels)
        model->stepCollisions(_activeModels);
    // A moon pulled 30 off its guide adds 3 to the earth's push velocity, which the earth uses in
    // its next step.
    if (_moon) getModel("earth")->pushVel(_moon->getPositionOffset() * MOON_PUSH);
    // A sun 20 off its guide shifts the orbits by 10, its own included, from the next step on.
    const Point3d wobble = _sun->getPositionOffset() * SUN_WOBBLE_SHARE;
    for (const Ref<PlanetModel>& model : _allModels)
        model->setAxisOffset(wobble);
}

/// A body that is held, or was held last, pulls its neighbours' time along with it.
void SystemModel::coupleTimeOffsets() {
    const int count = _allModels.count();
    // Only velocities change in these loops while offsets are compared, so a pair's pull does not
    // depend on which pairs came before it.
    for (int i = 0; i < count; ++i) {
        const PlanetModel& puller = *_allModels[i];
        const bool leads = puller.isDragging() || _allModels[i] == _lastDragged;
        const double strength = leads ? DRAGGED_COUPLING : FREE_COUPLING;
        for (int j = std::max(i - COUPLING_REACH, 0); j <= std::min(count - 1, i + COUPLING_REACH); ++j) {
            if (j == i) continue;
            PlanetModel& pulled = *_allModels[j];
            // Leading bodies pull but are not pulled, so their own offset stays with the finger.
            if (pulled.isDragging() || _allModels[j] == _lastDragged) continue;
            // Falls from 8/9 for a direct neighbour to 0 at nine places away. A held body with an
            // offset of 90 adds 0.01 * 8/9 * 90 = 0.8 to a neighbour at 0.
            const double falloff = 1 - std::abs(i - j) / static_cast<double>(COUPLING_REACH);
            pulled.addOffsetVel(strength * falloff * (puller.getTimeOffset() - pulled.getTimeOffset()));
        }
    }
}

// Reaches only the bodies added so far; a new one starts with no hold to its orbit until this is
// called again.
void SystemModel::setIntro(double windup) {
    for (const Ref<PlanetModel>& model : _allModels)
        model->setIntroProg(windup);
}

double SystemModel::getAvgTimeOffsetVel() const {
    // With no active planets the average is 0, which also avoids dividing by zero.
    if (_planetModels.isEmpty()) return 0;
    double sum = 0;
    for (const Ref<PlanetModel>& model : _planetModels)
        sum += model->getTimeOffsetVel();
    return sum / _planetModels.count();
}

// Drops one planet per call and returns true once none is left to drop. With three free planets,
// three calls return false and the fourth true; held planets are passed over.
bool SystemModel::setNextFreeFall() {
    for (const Ref<PlanetModel>& model : _planetModels) {
        if (model->inFreeFall() || model->isDragging()) continue;
        model->setFreeFall();
        return false;
    }
    return true;
}

// Bodies that were not activated as planets are not looked at, even while they are held.
bool SystemModel::anythingDragging() const {
    for (const Ref<PlanetModel>& model : _planetModels)
        if (model->isDragging()) return true;
    return false;
}

} // namespace quillory::letter_o
