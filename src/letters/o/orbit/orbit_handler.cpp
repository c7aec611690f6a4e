/*
 * Runs a small solar system: the constructor builds the bodies, a shared orbit model moves them,
 * dragging tilts the view, and rings and eclipses are drawn over the result. A frame takes two
 * calls in order: step() stores the tilted transform, advances the model and passes touches on to
 * the bodies, then updateRender() draws with that stored transform. A body waits in _allBodies
 * until activateOrbiter() also puts it in _activeBodies, the list that is stepped and drawn.
 * initIntro() must run before setIntroProg(), which blends the palettes made there.
 */
#include "letters/o/orbit/orbit_handler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "letters/o/orbit/orbiter.h"
#include "letters/o/orbit/planet_forms.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/three_dee_point.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

constexpr double PLACES_SCALE = 2.5;
constexpr double POSE_ALPHA = 0.2;
constexpr double MARS_PORE_ALPHA = 0.2;
constexpr double SUN_PORE_ALPHA = 0.1;
constexpr double TIME_SPEED = 0.75;
// The gap is measured between surfaces, not centres: bodies of radius 20 and 30 need their centres
// at least 150 apart.
constexpr double ROOM_AROUND_NEW_BODY = 100;

struct DotStyle {
    double radius;
    double density; ///< Dots a unit of orbit.
    double stretch; ///< The share of the ring at each end that bends with the body.
};
// An orbit of radius 300 with a body of radius 20 gets ceil((1885 - 20) * 0.035) = 66 dots.
constexpr DotStyle PLANET_DOTS{2, 0.035, 0.125};
constexpr DotStyle MOON_DOTS{1.5, 0.05, 0.25};

constexpr double OVERLAY_SOUND_SCALE = 0.5;
constexpr double OVERLAY_SOUND_THRESHOLD = 0.1;

/// A body dragged up or down the screen tilts the view, the more the nearer it is to the viewer or
/// the farther behind, and the less the faster its time is pulled.
constexpr double MIN_TILT_LEVER = 100;
constexpr double TILT_PULL = 0.0001;
constexpr double TILT_SPRING = 0.0003;
// Scales the old speed, the new pull and the spring together, so a pull p lasting one frame turns
// the view by 0.8p at once and, spring aside, by 0.8p / (1 - 0.8) = 4p in the end.
constexpr double TILT_DAMPING = 0.8;
constexpr double MAX_TILT = 0.49 * PI;

/// The rings show once the orbits' plane is seen a little from above or below.
constexpr double PLANE_VISIBILITY_GAIN = 100;
// With the ratio worked out in stepPathFade(), visibility is 99.9 - 100 * ratio: 0.999 and above
// hides the rings, 0.989 and below shows them in full.
constexpr double PLANE_VISIBILITY_EDGE = 99.9;
constexpr int PATH_NEIGHBOR_REACH = 4;
constexpr double MOON_PATH_FADE_HELD = 1.2;
constexpr double MOON_PATH_FADE = 0.75;

double lerp(double from, double to, double t) {
    return from + t * (to - from);
}

double azimuthOf(Point3d point) {
    return std::atan2(point.y, point.x);
}

double elevationOf(Point3d point) {
    return std::atan2(point.z, std::hypot(point.x, point.y));
}

} // namespace

OrbitHandler::OrbitHandler(const OrbitSetup& setup)
    : _orbitModel([] {
          // The places are scaled before the model receives them, so orbits and distances are in
          // scaled units from the start.
          Ref<ObjPosSet> places = DataManager::getObjPosSet("O_planets");
          places->scale(PLACES_SCALE);
          return places;
      }()),
      _anchorPoint(make<ThreeDeePoint>(setup.anchor, 0, 0, setup.centerHeight)),
      _systemNormal(make<ThreeDeePoint>(_anchorPoint, 0, 0, 1)), _touchSpace(*setup.touchSpace),
      _planetsPalette(setup.planetsPalette), _shadowColor(_planetsPalette->getColor("shadow")),
      _bgColor(setup.bgColor), _onOrbiterTouchCallback(setup.onOrbiterTouch), _shadowZ(-setup.centerHeight) {
    using ThreeDeeSurfaceSpotUtil::generateSpeckData;
    const int specks = setup.marsPoreDirections.count();
    // The order of these calls is the order in _allBodies, and so the order in which
    // activateNextPlanet() offers the bodies a turn.
    _sun = addOrbiter("sun", make<SunForm>(_anchorPoint, *setup.letter, setup.letterThickness));
    _earth = addOrbiter("earth", make<PlanetOrb>(_anchorPoint, generateSpeckData(specks / 3)));
    _marsForm = make<PlanetOrbMars>(_anchorPoint, setup.marsPoreDirections, setup.marsPoreRadius,
                                    setup.marsStemRadius, setup.marsStemAlpha);
    _mars = addOrbiter("mars", _marsForm);
    _moon = addOrbiter("moon", make<PlanetOrb>(_anchorPoint, generateSpeckData(specks / 5)));
    const Ref<Orbiter> venus =
        addOrbiter("venus", make<PlanetOrb>(_anchorPoint, generateSpeckData(specks / 4)));
    const Ref<Orbiter> jupiter =
        addOrbiter("jupiter", make<PlanetOrb>(_anchorPoint, generateSpeckData(specks / 2)));
    // The index distance in this list is what stepPathFade() takes as nearness between rings. Its
    // array of targets has room for four, so a fifth planet needs a larger one.
    _planetOrbiters = {venus, _earth, _mars, jupiter};
}

OrbitHandler::~OrbitHandler() = default;

// Builds a body round its model, which must exist first because the form takes its radius from it.
// The body is not shown yet: activateOrbiter() adds the form, and setViz() adds the dots.
Ref<Orbiter> OrbitHandler::addOrbiter(const std::string& name, Ref<PlanetForm> form) {
    const Ref<PlanetModel> model = _orbitModel.addPlanet(name);
    auto orbiter =
        make<Orbiter>(_touchSpace, _anchorPoint, model, form, _shadowZ, _onOrbiterTouchCallback, name);
    form->setRadius(model->getRadius());
    form->setPalette(*_planetsPalette->getPalette(name), POSE_ALPHA);
    const DotStyle dots = name == "moon" ? MOON_DOTS : PLANET_DOTS;
    orbiter->generatePathDots(*this, dots.radius, dots.density, dots.stretch);
    _allBodies.push(orbiter);
    return orbiter;
}

const Ref<Orbiter>& OrbitHandler::getOrbiter(std::string_view name) const {
    for (const Ref<Orbiter>& orbiter : _allBodies)
        if (orbiter->getModel()->name() == name) return orbiter;
    // The function returns a reference, so an unknown name needs an empty Ref that outlives the
    // call.
    static const Ref<Orbiter> none;
    return none;
}

bool OrbitHandler::isPlanet(const Orbiter& orbiter) const {
    for (const Ref<Orbiter>& planet : _planetOrbiters)
        if (planet.get() == &orbiter) return true;
    return false;
}

void OrbitHandler::activateOrbiter(std::string_view name) {
    const Ref<Orbiter>& orbiter = getOrbiter(name);
    // Unknown names and bodies already out are ignored. allPlanetsAppeared() compares counts and
    // relies on there being no duplicates.
    if (!orbiter || _activeBodies.contains(orbiter)) return;
    _orbitModel.activateModel(name, isPlanet(*orbiter));
    _activeBodies.push(orbiter);
    addPart(orbiter->getForm());
    // A body that comes out late takes on the touch and visibility states last set for the whole
    // system.
    orbiter->setTouchActive(_touchActive);
    orbiter->setViz(_isVisible);
}

void OrbitHandler::activateSunAndOrange() {
    activateOrbiter("sun");
    activateOrbiter("mars");
    // These two skip the gradual growth of the others, since they take over from things already on
    // screen.
    _sun->forceGrowth(1);
    _mars->forceGrowth(1);
}

/// The moon comes in its turn whatever the room; the others wait until there is room round them.
bool OrbitHandler::activateNextPlanet() {
    if (allPlanetsAppeared()) return false;
    for (const Ref<Orbiter>& orbiter : _allBodies) {
        if (orbiter->getModel()->isActive()) continue;
        // A body without room is passed over for this call, not waited for, so one later in the
        // list may come out before it.
        if (orbiter != _moon && !orbiterHasEmptySpaceAround(*orbiter, ROOM_AROUND_NEW_BODY)) continue;
        activateOrbiter(orbiter->getModel()->name());
        return true;
    }
    return false;
}

bool OrbitHandler::allPlanetsAppeared() const {
    return _activeBodies.count() == _allBodies.count();
}

bool OrbitHandler::orbiterHasEmptySpaceAround(const Orbiter& orbiter, double margin) const {
    const PlanetModel& body = *orbiter.getModel();
    for (const Ref<Orbiter>& other : _activeBodies) {
        if (other == _sun || other.get() == &orbiter) continue;
        // The moon's nearness does not count against the earth. The exception runs one way: asked
        // about the moon, the earth still counts.
        if (&orbiter == _earth.get() && other == _moon) continue;
        const PlanetModel& near = *other->getModel();
        if (point3dLength(near.getPos() - body.getPos()) < body.getRadius() + margin + near.getRadius())
            return false;
    }
    return true;
}

/// Mars starts where the orange was, moving and turned as it was.
void OrbitHandler::setOrangePosition(const ThreeDeeTransform& transform,
                                     const ThreeDeeTransform& orangeTransform, Point3d orangePos,
                                     Point2d orangeVel) {
    // The anchor must be located first, as the offset below is measured from its transformed
    // position.
    _anchorPoint->customLocate(transform);
    // The reverse transform turns that offset back into the system's own axes, in which the model
    // keeps its positions.
    const Point3d offset =
        transform.getReverseTransform().getValuesFromPoint(orangePos - _anchorPoint->pPoint());
    _mars->getModel()->overrideInitialPosition(offset, orangeVel);
    _marsForm->setLocalTransform(orangeTransform);
}

void OrbitHandler::initIntro(const OrbitIntro& intro) {
    _intro = intro;
    _marsPalette = make<PaletteBlended>(intro.marsPalette, _planetsPalette->getPalette("mars"));
    _sunPalette = make<PaletteBlended>(intro.sunPalette, _planetsPalette->getPalette("sun"));
}

void OrbitHandler::setIntroProg(double prog, double windup) {
    // Windup governs time and the orbits, while prog governs sizes, colours and the sun's spin, so
    // the two can run apart. The throttle multiplies the time step in step().
    _timeThrottle = Curves::easeOut(Curves::scurve(windup));
    _orbitModel.setIntro(windup);
    _sun->getModel()->setSpinThrottle(prog);

    const double size = Curves::scurve(prog);
    _mars->setRad(lerp(_intro.marsRadius, _orbitModel.getModel("mars")->getRadius(), size));
    _sun->setRad(lerp(_intro.sunRadius, _orbitModel.getModel("sun")->getRadius(), size));
    _marsForm->setStemRadius(lerp(_intro.stemRadiusStart, _intro.stemRadiusEnd, size));
    _mars->setShadowRad(lerp(_intro.marsShadowRadius, _mars->getModel()->getRadius(), size));
    _sun->setShadowRad(lerp(_intro.sunShadowRadius, _sun->getModel()->getRadius(), size));

    // The colours change over the first third.
    const double color = Curves::scurve(std::clamp(3 * prog, 0.0, 1.0));
    // At prog 0.2 the curve is read at 0.6, and from one third on it stays at its end. The pore
    // alphas below use the same value, so they keep in step with the colours.
    _marsPalette->setBlend(color);
    _sunPalette->setBlend(color);
    _marsForm->setPalette(*_marsPalette, lerp(_intro.marsPoreAlpha, MARS_PORE_ALPHA, color));
    _sun->getForm()->setPalette(*_sunPalette, lerp(_intro.sunPoreAlpha, SUN_PORE_ALPHA, color));
}

void OrbitHandler::step(const ThreeDeeTransform& transform) {
    // The tilt used here is the one left by the previous frame, because stepViewTilt() runs last.
    // A new pull shows one frame later.
    _tiltedTrans = transform;
    _tiltedTrans.insertRotation(rote3dAboutX(_viewTiltX));

    const double dt = _timeThrottle * TIME_SPEED * _timeDir;
    _orbitModel.step(dt);
    // Bodies dragged hard enough against the flow of time turn the whole system round.
    const double flow = _orbitModel.getAvgTimeOffsetVel() + dt;
    // Between -1 and 1 the direction is kept, so time does not flicker back and forth. With dt at
    // 0.75, an average pull of -2 gives -1.25 and reverses time; dt is then -0.75, and a pull
    // above 1.75 is needed to turn it back.
    if (flow < -1 || flow > 1) _timeDir = flow > 1 ? 1 : -1;

    sustainSound("orbit.motion", _soundVol);
    // At full volume a pull of 1 gives a level of 0.5, and a pull under 0.2 stays below the
    // threshold.
    sustainSoundAboveThreshold(
        "orbit.motion.overlay",
        std::clamp(std::abs(_orbitModel.getAvgTimeOffsetVel()) * OVERLAY_SOUND_SCALE * _soundVol, 0.0, 1.0),
        OVERLAY_SOUND_THRESHOLD);
    stepViewTilt();
}

void OrbitHandler::stepViewTilt() {
    double pull = 0;
    // The pull weakens as the view turns away from level, by the cosine of the tilt.
    const double tiltScale = std::abs(std::cos(_viewTiltX));
    for (const Ref<Orbiter>& orbiter : _activeBodies) {
        // Stepping comes before the branches that skip a body, so those that add no tilt still
        // move.
        orbiter->step(_tiltedTrans);
        const bool moonHeld = orbiter == _earth && _moon->isDragging();
        double lift = 0;
        if (orbiter->isDragging() && orbiter != _sun) {
            // A held moon is counted during the earth's turn through moonHeld, so counting it here
            // would add it twice.
            if (orbiter == _moon) continue;
            lift = tiltScale * (orbiter->getTouchCoords().y - orbiter->getForm()->anchorPoint->vy);
        } else if (moonHeld) {
            // A held moon tilts the view by its height over the earth.
            lift = tiltScale * (_earth->getForm()->anchorPoint->pz - _moon->getForm()->anchorPoint->pz);
        } else {
            continue;
        }
        // The lever is negative for a body nearer than the centre and positive for one behind it.
        double lever = orbiter->getForm()->anchorPoint->py - _anchorPoint->py;
        // A body level with the sun still gets a lever of 100, and exactly zero counts as behind,
        // so the sign is settled.
        if (std::abs(lever) < MIN_TILT_LEVER) lever = lever < 0 ? -MIN_TILT_LEVER : MIN_TILT_LEVER;
        // On an orbit of radius 400, a lever of 200 gives 0.25 and the minimum of 100 gives
        // 0.0625. The clamp holds small orbits at 1.
        const double reach = std::clamp(std::pow(lever / orbiter->getModel()->getOrbitRad(), 2), 0.0, 1.0);
        // Lifting a near body and lifting a far one turn the plane opposite ways, hence the change
        // of sign. A time speed fraction of 0.25 halves the pull, and 1 cancels it.
        pull += reach * TILT_PULL * (lever < 0 ? lift : -lift) *
                (1 - std::sqrt(std::abs(orbiter->getTimeOffsetVelFrac())));
    }
    _viewTiltXVel += pull;
    _viewTiltXVel = (_viewTiltXVel + TILT_SPRING * angleDifference(0, _viewTiltX)) * TILT_DAMPING;
    _viewTiltX += _viewTiltXVel;
    // A snap of 0 holds the view level. It must not be negative, or the bounds given to clamp
    // would cross.
    const double limit = MAX_TILT * _viewSnapVal;
    _viewTiltX = std::clamp(_viewTiltX, -limit, limit);
}

void OrbitHandler::updateRender(const ThreeDeeTransform&) {
    // stepPathFade() reads both points on screen, so they are located before it runs.
    _anchorPoint->customLocate(_tiltedTrans);
    _systemNormal->customLocate(_tiltedTrans);
    // This also refreshes _maxOrbitFade, which the floor shadow's colour needs on the next line.
    const double pathAlpha = stepPathFade();
    const int floorShadow = blendColors(_shadowColor, _bgColor, _maxOrbitFade);
    const Point3d sunPos = _sun->getModel()->getPos();
    for (const Ref<Orbiter>& orbiter : _activeBodies) {
        const Point3d pos = orbiter->getModel()->getPos();
        orbiter->updateRender(_tiltedTrans, floorShadow, std::atan2(pos.y - sunPos.y, pos.x - sunPos.x));
        orbiter->updateRenderPathDots(_tiltedTrans, pathAlpha);
    }
    // Eclipses read the located anchor of each receiver, so they wait until the loop above has
    // placed all active bodies.
    projectShadows();
    updateDepths();
}

/// A dragged planet's ring shows fully and its neighbours' less; the moon's follows the earth's.
double OrbitHandler::stepPathFade() {
    // Dividing the normal's length on screen by the depth scale removes the perspective. The ratio
    // is near 1 with the plane edge-on and shrinks as it opens to the viewer.
    const Point2d normalOnScreen = _systemNormal->vPoint() - _anchorPoint->vPoint();
    const double planeVisibility = std::clamp(
        -PLANE_VISIBILITY_GAIN * pointLength(normalOnScreen) / _anchorPoint->depth() + PLANE_VISIBILITY_EDGE,
        0.0, 1.0);

    const int count = _planetOrbiters.count();
    std::array<double, 4> targets{};
    const bool moonHeld = _moon->getModel()->isActive() && _moon->isDragging();
    for (int i = 0; i < count; ++i) {
        if (!_planetOrbiters[i]->isDragging() && !(_planetOrbiters[i] == _earth && moonHeld)) continue;
        for (int j = -PATH_NEIGHBOR_REACH; j < PATH_NEIGHBOR_REACH; ++j) {
            if (i + j < 0 || i + j >= count) continue;
            // A held planet has k = 0, its neighbour 0.25 and the next 0.5. With the moon held,
            // the earth itself starts at 0.2 and its neighbour at 0.4, so the planets' rings show
            // less.
            const double k = (std::abs(j) + (moonHeld ? 1 : 0)) * (moonHeld ? 0.2 : 0.25);
            // Several drags add up without passing 1: shares of 0.5 and 0.5 give 0.75.
            targets[i + j] += (1 - targets[i + j]) * (1 - Curves::easeOut(k));
        }
    }
    _maxOrbitFade = 0;
    for (int i = 0; i < count; ++i) {
        // The force fills part of what is missing: a target of 0.4 with a force of 0.5 becomes
        // 0.7, and a force of 1 shows all rings.
        _planetOrbiters[i]->stepPathFade(targets[i] + _pathForce * (1 - targets[i]));
        _maxOrbitFade = std::max(_maxOrbitFade, _planetOrbiters[i]->getPathFade() * planeVisibility);
    }
    // The moon comes after the loop because it follows the earth's fade of this same frame.
    if (_moon->getModel()->isActive())
        _moon->stepPathFade(
            std::clamp(_earth->getPathFade() * (moonHeld ? MOON_PATH_FADE_HELD : MOON_PATH_FADE), 0.0, 1.0));
    return _maxOrbitFade;
}

void OrbitHandler::projectShadows() {
    const Point3d sunPos = _sun->getModel()->getPos();
    for (const Ref<Orbiter>& receiver : _activeBodies) {
        if (receiver == _sun) continue;
        // A body paired with itself needs no check here: its distances are equal, and
        // stepShadowProjection() wants the caster strictly nearer.
        for (const Ref<Orbiter>& caster : _activeBodies)
            if (caster != _sun) stepShadowProjection(*caster, *receiver, sunPos);
    }
}

/// A body nearer the sun, in line with another as the sun sees them, darkens part of the other's lit face.
void OrbitHandler::stepShadowProjection(const Orbiter& caster, Orbiter& receiver, Point3d sunPos) {
    const Point3d toReceiver = receiver.getModel()->getPos() - sunPos;
    const Point3d toCaster = caster.getModel()->getPos() - sunPos;
    const double distance = point3dLength(toReceiver);
    if (!(distance > point3dLength(toCaster))) return;
    // The caster is slid out along its line from the sun to the receiver's distance, so the two
    // can be compared side by side. A caster at 100 that is 5 off the line ends about 10 off at
    // 200. Its radius is not enlarged.
    const Point3d casterThere = setPoint3dLength(toCaster, distance);
    const double casterRadius = caster.getFormRadius();
    const double reach = casterRadius + receiver.getFormRadius();
    if (!(point3dLength(casterThere - toReceiver) < reach)) return;
    // Angles times distance give arc lengths across and up the receiver's face.
    const double across = distance * angleDifference(azimuthOf(casterThere), azimuthOf(toReceiver));
    const double up = distance * angleDifference(elevationOf(casterThere), elevationOf(toReceiver));
    // Arcs are longer than the straight gap tested above, so a near miss can still drop out here.
    if (std::hypot(across, up) < reach)
        receiver.renderProjectedShadow(receiver.getForm()->getShadeTransform(), across, up, casterRadius);
}

void OrbitHandler::setViz(bool visible) {
    _isVisible = visible;
    for (const Ref<Orbiter>& orbiter : _activeBodies)
        orbiter->setViz(visible);
}

void OrbitHandler::setTouchActive(bool active) {
    _touchActive = active;
    for (const Ref<Orbiter>& orbiter : _activeBodies)
        orbiter->setTouchActive(active);
}

// An unknown name gives a zero velocity.
Point3d OrbitHandler::getPlanetVel(std::string_view name) const {
    const Ref<PlanetModel> model = _orbitModel.getModel(name);
    return model ? model->getFreeFallVel() : Point3d{};
}

} // namespace quillory::letter_o
