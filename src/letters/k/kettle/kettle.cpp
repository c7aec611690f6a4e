/*
 * Builds the kettle from stacked discs and tubes and plays out what touch does to it. In step,
 * heat swells the body, the lid bounces on the raised opening, the spout straightens, and steam
 * and sounds follow from these. customRender then draws the parts as step left them, and restacks
 * them when the opening turns toward or away from the viewer. The parts hang from _centerPoint, so
 * the body's rise carries them along. setIntro and setOutro handle growth and colour, and need a
 * palette to be set first.
 */
#include "letters/k/kettle/kettle.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "letters/framework/attention.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_k {
namespace {

/// How many discs or sections make up each solid.
struct Detail {
    int stack = 0;
    int spout = 0;
    int handle = 0;
};

Detail detail() {
    if (SystemConfig::iPadEquivalentAtLeast(6)) return {.stack = 50, .spout = 36, .handle = 50};
    return {.stack = 29, .spout = 19, .handle = 33};
}

constexpr Vector3D DOWN = signedAxisZ(-1);

constexpr KettleShine::Patch BODY_SHINE{.along = 0.333, .around = 0.15, .halfAround = 0.02, .halfAlong = 0.1};
constexpr KettleShine::Patch LID_SHINE{
    .along = 0.875, .around = 0.15, .halfAround = 0.025, .halfAlong = 0.06};
constexpr KettleShine::Patch SPOUT_SHINE{
    .along = 0.93, .around = 0.4, .halfAround = 0.035, .halfAlong = 0.03};
constexpr KettleShine::Patch HANDLE_SHINE{
    .along = 0.275, .around = 0.45, .halfAround = 0.05, .halfAlong = 0.03};

constexpr double LID_DROP_HEIGHT = 500;
constexpr double LID_DROP_SPIN = 0.02;
constexpr double SILENT_BOUNCE_SPEED = -2 * LidDropModel::GRAVITY;
constexpr double BOUNCE_VOLUME_PER_SPEED = 0.1;
constexpr double RESTING_ALTITUDE = 0.15;
constexpr double RESTING_SPEED = 0.2;

constexpr double HEATING_RATE = 3; ///< Against a cooling rate of 1.
// In radians for each step, so one flutter takes about 19 steps.
constexpr double FLUTTER_RATE = 0.333;
constexpr double FLUTTER_DEPTH = 0.05;
constexpr double SHUT_BOIL_VOLUME = 0.5;

constexpr double SPOUT_FLARE = 10;
constexpr double SPOUT_LAG = 0.6; ///< The share of the body's rise that the spout does not follow.
constexpr double SPOUT_STEAM_SPEED = 7;
constexpr double SPOUT_STEAM_SCATTER = 0.01;
constexpr double SPOUT_STEAM_FREQUENCY = 2.0 / 3;

constexpr double LID_STEAM_SPEED = 3;
constexpr double LID_STEAM_FREQUENCY = 1.5;
constexpr FloatPair LID_STEAM_SCATTER{0.03, 0.0025}; ///< From a lid just ajar to one wide open.
constexpr double LID_AJAR = 1;
constexpr double LID_WIDE_OPEN = 100;

} // namespace

Kettle::Kettle(const Ref<ThreeDeePoint>& anchor, double scale, int fadeColor)
    : ThreeDeePart(anchor), _paths(scale), _spoutWidth(scale), _handleWidth(scale),
      _body(make<ThreeDeeDiscLinearStack>(_centerPoint, detail().stack)),
      _lid(make<ThreeDeeDiscLinearStack>(_centerPoint, detail().stack)),
      _spout(make<Tube>(_centerPoint, detail().spout)), _handleAft(make<Tube>(_centerPoint, detail().handle)),
      _handleFore(make<Tube>(_centerPoint, detail().handle)),
      _bodyShine(make<KettleShine>(_centerPoint, BODY_SHINE)),
      _lidShine(make<KettleShine>(_lid->anchorPoint, LID_SHINE)),
      _spoutShine(make<KettleShine>(_spout->anchorPoint, SPOUT_SHINE)),
      _handleShine(make<KettleShine>(_centerPoint, HANDLE_SHINE)),
      _lidSteam(_centerPoint, *_body->getDisc(0), _lidSteamAft, _lidSteamFore, fadeColor),
      _spoutSteam(_spout->anchorPoint, *_spout->getCap(1), _spoutSteamClip, _spoutSteamClip, fadeColor),
      _lidDrop(_paths.lidRadius, LID_DROP_HEIGHT, 0, LID_DROP_SPIN) {
    // The lid keeps its shape, so its widths and shine are fitted just once, here.
    _lid->setBezierWidths(*_paths.lid, DOWN);
    _lidShine->updateToStack(*_paths.lid, 0);
    _spout->setSpine(*_paths.spout, _spoutWidth);
    _spoutShine->updateToSleeve(*_paths.spout, _spoutWidth);
    _handleShine->updateToSleeve(*_paths.handle, _handleWidth);
    // stepBoiling leaves a cold body alone, so the resting shape and heights have to be set here.
    setBodyTransform(0);
    stackParts();

    _lidSteam.pos = {0, 0, _paths.lidZ};
    _lidSteam.facing = Vector3D::Z_AXIS;
    _lidSteam.vel = LID_STEAM_SPEED;
    _spoutSteam.vel = SPOUT_STEAM_SPEED;
    _spoutSteam.scatter = SPOUT_STEAM_SCATTER;
    _spoutSteam.puffScale = 1;

    _bodyTouch.setReserve(false);
    _spoutTouch.setReserve(false);
}

void Kettle::stackParts() {
    stackLidAndBody(true);
    addFgClips<DisplayObject>({_spout, _handleFore, _bodyShine, _lidShine, _spoutShine, _handleShine,
                               _lidSteamFore, _spoutSteamClip});
}

void Kettle::stackLidAndBody(bool openingShows) {
    addBgClip(_handleAft);
    addBgClip(_body);
    addBgClip(_lidSteamAft);
    addBgClip(_lid);
    // Later parts lie over earlier ones. Adding the body again brings it in front of the lid and
    // the steam behind it, which it should hide when the opening faces away.
    if (!openingShows) addBgClip(_body);
}

void Kettle::setIntro(double prog) {
    setHandleRenderProg(curveScurve(prog));
    setColorContrast(prog);
}

void Kettle::setOutro(double prog) {
    _outroProg = curveScurve(prog);
    setHandleRenderProg(1 - _outroProg);
    setSpoutLength(1 - _outroProg);
    // The shine is gone after the first quarter of the outro, before the spout has drawn in far
    // beneath it.
    _spoutShine->setAlpha(std::max(1 - 4 * prog, 0.0));
    setColorContrast(1 - prog);
}

void Kettle::setColorContrast(double contrast) {
    const int base = _palette->getColor("base");
    const int dark = _palette->getColor("dark");
    const int inner = _palette->getColor("inner");
    // At a contrast of 0 this gives the base colour, and at 1 the named one. The inner and dark
    // colours are used below without blending.
    const auto fromBase = [&](std::string_view name) {
        return blendColors(base, _palette->getColor(name), contrast);
    };
    const int trim = fromBase("spout");

    _body->setColors(inner, base, dark);
    _spout->setColors(base, trim, inner);
    _handleAft->setColors(base, trim, base);
    _handleFore->setColors(base, trim, base);
    _lid->setColors(dark, trim, dark);
    _bodyShine->setColor(fromBase("shineBase"));
    for (KettleShine* shine : {_lidShine.get(), _spoutShine.get(), _handleShine.get()})
        shine->setColor(fromBase("shineSpout"));
}

/// The handle grows from behind the body, over the top and down in front.
void Kettle::setHandleRenderProg(double prog) {
    // Each half covers its own part of the range. At 0.7 the aft half is complete, the fore half
    // runs from 0.5 to 0.7, and the shine has an alpha of 0.4. A half that has not started is
    // hidden.
    const auto growHalf = [&](Tube& half, double start) {
        half.setRenderRange(start, std::clamp(prog, start, start + 0.5));
        half.setSpine(*_paths.handle, _handleWidth);
        half.setVisible(prog > start);
    };
    growHalf(*_handleAft, 0);
    growHalf(*_handleFore, 0.5);
    _handleShine->setAlpha(std::max(2 * prog - 1, 0.0));
}

void Kettle::setSpoutLength(double length) {
    _spout->setRenderRange(0, length);
    _spout->setSpine(*_paths.spout, _spoutWidth);
}

void Kettle::setBodyTransform(double swell) {
    // swellBody comes first, because it reshapes the body path that the stack and the shine are
    // fitted to below.
    _bodyRise = _paths.swellBody(swell) - _paths.restingHeight;
    _centerPoint->z = _bodyRise;
    _body->setBezierWidths(*_paths.body, DOWN);
    _body->setAZ(_paths.restingHeight);
    _bodyShine->updateToStack(*_paths.body, _paths.restingHeight);
    // The spout already rises with _centerPoint, so part of that is taken back: when the opening
    // rises by 10, the spout goes up by 4.
    _spout->setAZ(-SPOUT_LAG * _bodyRise);
}

void Kettle::setSpoutTransform(double straightness) {
    _paths.spout->setProg(curveScurve(curveEaseOut(straightness)));
    _spout->setSpine(*_paths.spout, _spoutWidth);

    const PointAnglePair tip = _paths.spout->getPointAndAngleAtFrac(1);
    // A spout at rest gives no steam, and a straight one gives the full rate.
    _spoutSteam.frequency = SPOUT_STEAM_FREQUENCY * straightness;
    // The source follows the tip as the spout bends, and faces the way the spine points there.
    _spoutSteam.pos = standUpright(tip.pt);
    _spoutSteam.facing = standUpright(polarToPoint(1, tip.ang));
    _spoutSteam.width = std::abs(_spoutWidth.getVal(1));
}

void Kettle::setTouchActive(bool active) {
    for (TouchHandler* handler : {&_lidTouch, &_bodyTouch, &_spoutTouch})
        handler->setActive(active, true);
}

void Kettle::step(const ThreeDeeTransform& view) {
    stepBoiling();
    stepLid();
    stepSpout();
    // During its first drop the lid is far above the body. Counting that as open would sound a
    // full boil from a cold kettle, so openness stays 0 until steam is allowed.
    const double lidOpenness = lidMaySteam() ? getLidOpenness() : 0;
    stepLidSteam();
    _lidSteam.step(view);
    _spoutSteam.step(view);
    sustainSounds(lidOpenness);
    reportAttention();
}

void Kettle::stepBoiling() {
    // Heat builds three times as fast as it fades: 10 steps up against 30 down.
    _boiling.step(_bodyTouch.isEngaged() ? HEATING_RATE : -1);
    const double heat = _boiling.getProg();
    if (heat <= 0) return;
    _flutterPhase += FLUTTER_RATE;
    // The cosine term runs from -2 to 0, so the flutter just dips below the heat and never adds to
    // it. At full heat the swell moves between 0.9 and 1. Easing in keeps the rattle faint while
    // the kettle warms.
    setBodyTransform(heat + FLUTTER_DEPTH * (std::cos(_flutterPhase) - 1) * curveEaseIn(heat));
}

void Kettle::stepLid() {
    _lidDrop.setTurbulence(_boiling.getProg());
    // This uses the rise that stepBoiling has just set, so the lid meets the opening where it is
    // now.
    _lidDrop.setFloor(_bodyRise);
    // Screen distance grows downward and depends on depth, so the drag is negated and divided to
    // give a height for the lid.
    const bool struck = _lidTouch.isEngaged()
                            ? _lidDrop.stepDrag(-_lidTouch.getRelativeCoords().y / _lid->anchorPoint->depth())
                            : _lidDrop.step();
    // Slower strikes make no sound. Above the threshold the root lifts quiet ones: a force of 2.5
    // gives a volume of 0.5, and 10 or more gives 1.
    const double force = std::abs(_lidDrop.getVel()) - SILENT_BOUNCE_SPEED;
    if (struck && force > 0)
        fireSoundAtVolume("kettle.lid.bounce", std::sqrt(clampToUnit(force * BOUNCE_VOLUME_PER_SPEED)));
    // The lid's anchor already includes the body's rise, so just the altitude is added to its
    // place.
    _lid->setAZ(_paths.lidZ + _lidDrop.getAltitude());
}

void Kettle::stepSpout() {
    // A finger on the body straightens the spout too. The flag is kept for customRender, which
    // refits the shine by it.
    _spoutChanged = _straightening.stepCheck(spoutActivated() ? HEATING_RATE : -1);
    if (_spoutChanged) setSpoutTransform(_straightening.getProg());
}

double Kettle::getLidOpenness() const {
    const double altitude = _lidDrop.getAltitude();
    // An altitude of 50 gives 0.5, and 100 or more gives 1. At 1 or below the lid counts as shut,
    // so small rattles let no steam out.
    return altitude > LID_AJAR ? std::min(altitude / LID_WIDE_OPEN, 1.0) : 0;
}

/// Steam jets sideways from under a lid that is ajar, and rises gently from an open kettle.
void Kettle::stepLidSteam() {
    if (!lidMaySteam()) {
        // Both tests are needed: a lid is slow at the top of a bounce, and low as it strikes. Once
        // this is true, lidMaySteam stays true and the flag is not worked out again, so lifting
        // the lid later does not clear it.
        _lidHasSettled =
            _lidDrop.getAltitude() < RESTING_ALTITUDE && std::abs(_lidDrop.getVel()) < RESTING_SPEED;
        return;
    }
    const double openness = getLidOpenness();
    _lidSteam.frequency = openness > 0 ? LID_STEAM_FREQUENCY : 0;
    _lidSteam.scatter = LID_STEAM_SCATTER.getBlend(openness);
    // The lower end falls from 1 for a shut lid to 0 for a wide open one; an openness of 0.75
    // gives 0.5.
    _lidSteam.spreadRange = {std::sqrt(1 - openness), 1};
    _lidSteam.puffScale = 1 - openness;
    // Swelling reshapes the body path, so the width of its opening is read afresh.
    _lidSteam.width = std::abs(_paths.body->getFirstPoint()->y);
}

void Kettle::sustainSounds(double lidOpenness) const {
    // A shut kettle at full heat boils at 0.5, and a half open one at 0.75. Wide open, it sounds
    // at 1 whatever the heat.
    const double boil = blendNumbers(SHUT_BOIL_VOLUME * _boiling.getProg(), 1, lidOpenness);
    if (boil > 0) sustainSound("kettle.boil", boil);
    if (_straightening.getProg() > 0) sustainSound("kettle.whistle", _straightening.getProg());
}

void Kettle::reportAttention() const {
    if (_lidTouch.isEngaged()) AttentionManager::reportEvent("kettle_lidDrag");
    if (_bodyTouch.isEngaged()) AttentionManager::reportEvent("kettle_bodyTouch");
    if (_spoutTouch.isEngaged()) AttentionManager::reportEvent("kettle_spoutTouch");
}

void Kettle::customRender(const ThreeDeeTransform& view) {
    // The lid is located with the plain view but drawn with this one, so it tips in place without
    // being carried round the kettle. Its shine needs the same rotation to stay on it.
    const ThreeDeeTransform lidView =
        ThreeDeeTransform(view).insertRotation(rote3dAboutY(_lidDrop.getRote()));
    // The other parts are placed from this point, so it has to be located before them.
    _centerPoint->customLocate(view);
    _body->locateAndRender(view);
    _lid->customLocate(view);
    _lid->customRender(lidView);
    for (Tube* tube : {_spout.get(), _handleAft.get(), _handleFore.get()})
        tube->locateAndRender(view);

    _spoutWidth.update(_outroProg, SPOUT_FLARE * curveScurve(_straightening.getProg()));
    if (_spoutChanged) _spoutShine->updateToSleeve(*_paths.spout, _spoutWidth);
    for (KettleShine* shine : {_bodyShine.get(), _spoutShine.get(), _handleShine.get()})
        shine->customRender(view);
    _lidShine->customRender(lidView);

    _lidSteam.customRender(view);
    _spoutSteam.customRender(view);

    const int openingSide = _body->getDisc(0)->getSideCheck();
    // exchange stores the new side and returns the old one, so the parts are restacked just when
    // the side changes.
    if (std::exchange(_lastOpeningSide, openingSide) != openingSide) stackLidAndBody(openingSide == 1);
}

} // namespace quillory::letter_k
