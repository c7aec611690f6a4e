#pragma once

#include "display/depth_container.h"
#include "letters/o/orbit/system_model.h"
#include "runtime/invoker.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class BezierDisplayData;
class Palette;
class PaletteBlended;
class ThreeDeePoint;
} // namespace quillory

namespace quillory::letter_o {

class Orbiter;
class PlanetForm;
class PlanetOrbMars;

/// What the solar system is made from.
struct OrbitSetup {
    Ref<ThreeDeePoint> anchor;
    double centerHeight = 0;             ///< The sun's height above the scene's anchor.
    DisplayObject* touchSpace = nullptr; ///< Where the bodies are touched.
    Ref<Palette> planetsPalette;
    int bgColor = 0;
    Point3dArray marsPoreDirections; ///< The orange's.
    double marsPoreRadius = 0;
    double marsStemRadius = 0;
    double marsStemAlpha = 0;
    Ref<BezierDisplayData> letter; ///< The sun's shape.
    double letterThickness = 0;
    Invoker<void(bool)> onOrbiterTouch;
};

/// How the orange turns into mars and the letter into the sun.
struct OrbitIntro {
    double marsRadius = 0;
    double sunRadius = 0;
    double marsShadowRadius = 0;
    double sunShadowRadius = 0;
    Ref<Palette> marsPalette;
    Ref<Palette> sunPalette;
    double marsPoreAlpha = 0;
    double sunPoreAlpha = 0;
    double stemRadiusStart = 0;
    double stemRadiusEnd = 0;
};

/// The solar system: the O as a spinning sun, mars carried on from the orange, and the earth, the moon,
/// venus and jupiter coming in as there is room. Dragged bodies pull time along and tilt the view, which
/// shows their orbits as rings of dots; bodies eclipse each other; at the end the planets fall away.
class OrbitHandler : public DepthContainer {
public:
    explicit OrbitHandler(const OrbitSetup& setup);
    ~OrbitHandler() override;

    void setOrangePosition(const ThreeDeeTransform& transform, const ThreeDeeTransform& orangeTransform,
                           Point3d orangePos, Point2d orangeVel);
    void initIntro(const OrbitIntro& intro);
    void activateSunAndOrange();
    void setIntroProg(double prog, double windup);

    void step(const ThreeDeeTransform& transform);
    void updateRender(const ThreeDeeTransform& transform);

    /// False when every body is out, or none has room yet.
    bool activateNextPlanet();
    bool allPlanetsAppeared() const;
    void activateOrbiter(std::string_view name);
    bool orbiterHasEmptySpaceAround(const Orbiter& orbiter, double margin) const;

    void setViz(bool visible);
    void setTouchActive(bool active);
    void setForcePath(double force) { _pathForce = force; }
    /// Scales how far the view may tilt.
    void setViewSnap(double snap) { _viewSnapVal = snap; }
    void fadeSound(double volume) { _soundVol = volume; }
    bool setNextFreeFall() { return _orbitModel.setNextFreeFall(); }
    bool anythingDragging() const { return _orbitModel.anythingDragging(); }
    Point3d getPlanetVel(std::string_view name) const;

    double viewTiltX() const { return _viewTiltX; }
    double maxOrbitFade() const { return _maxOrbitFade; }
    const Ref<Orbiter>& getOrbiter(std::string_view name) const;
    const Array<Ref<Orbiter>>& activeBodies() const { return _activeBodies; }
    const SystemModel& model() const { return _orbitModel; }

private:
    Ref<Orbiter> addOrbiter(const std::string& name, Ref<PlanetForm> form);
    void stepViewTilt();
    double stepPathFade();
    void projectShadows();
    void stepShadowProjection(const Orbiter& caster, Orbiter& receiver, Point3d sunPos);
    bool isPlanet(const Orbiter& orbiter) const;

    SystemModel _orbitModel;
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _systemNormal;
    DisplayObject& _touchSpace;
    Ref<Palette> _planetsPalette;
    int _shadowColor;
    int _bgColor;
    Invoker<void(bool)> _onOrbiterTouchCallback;
    double _shadowZ;

    Array<Ref<Orbiter>> _allBodies;
    Array<Ref<Orbiter>> _activeBodies;
    Array<Ref<Orbiter>> _planetOrbiters; ///< Those whose rings fade together, from the sun outward.
    Ref<Orbiter> _sun;
    Ref<Orbiter> _earth;
    Ref<Orbiter> _mars;
    Ref<Orbiter> _moon;
    Ref<PlanetOrbMars> _marsForm;

    double _viewTiltX = 0;
    double _viewTiltXVel = 0;
    ThreeDeeTransform _tiltedTrans;
    double _timeThrottle = 1;
    int _timeDir = 1;
    double _pathForce = 0;
    double _maxOrbitFade = 0;
    bool _touchActive = false;
    bool _isVisible = false;
    double _viewSnapVal = 1;
    double _soundVol = 1;

    OrbitIntro _intro;
    Ref<PaletteBlended> _marsPalette;
    Ref<PaletteBlended> _sunPalette;
};

} // namespace quillory::letter_o
