/*
 * Moves the flying kids and draws them in two guises. One KidSwarmModel holds the motion and is
 * shared: StarLayerDance shows its kids as distant stars during the flight, and KidSwarmHandler
 * shows them as full figures through KidSwarmRender. Whoever is on show steps the model first and
 * renders after. KidSwarmRender also dresses the kids and moves them between the layers behind and
 * in front of the closing letters.
 */
#include "letters/z/space/kid_swarm.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "letters/z/space/space_the_end.h"
#include "letters/z/space/swooper_model.h"
#include "letters/z/space/swooper_render.h"
#include "parts/kid_head.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double YELL_WAIT = 15;
constexpr double YELL_WAIT_VARIATION = 90;
constexpr double YELL_QUIETEST = 0.1;
constexpr double YELL_LOUDEST = 0.5;

constexpr int WHITE = 0xFFFFFF;
constexpr double BUTTON_PALENESS = 0.5;

/// A star is a round dot far off, and a streak along the flight as the zoom speeds up.
constexpr double STAR_RADIUS = 10;
constexpr double STAR_LENGTH = 12;
constexpr double STREAK_RADIUS = 12;
constexpr double STREAK_LENGTH = 32;

} // namespace

KidSwarmModel::KidSwarmModel(int count) {
    for (int i = 0; i < count; ++i)
        addKid(i);
}

// Figures and stars are made from the list when their owners are constructed. A kid added later
// has no star, and no figure until addRender() is called for it. The count set here also replaces
// one given through setNumSwarmites().
void KidSwarmModel::addKid(int index) {
    _allKids.push(make<SwooperModel>(index));
    _numSwarmites = _allKids.count();
}

void KidSwarmModel::step() {
    for (const Ref<SwooperModel>& kid : _allKids) {
        kid->step();
        // Once set, this stays true: nothing in the class clears it.
        if (kid->releasedOnFull()) _caughtAndReleased = true;
    }
}

void KidSwarmModel::setTouchActive(bool on) {
    for (const Ref<SwooperModel>& kid : _allKids)
        kid->setTouchActive(on);
}

bool KidSwarmModel::anyKidBeingDragged() const {
    for (const Ref<SwooperModel>& kid : _allKids)
        if (kid->isBeingDragged()) return true;
    return false;
}

// _workPal is copied from the member, since the parameter has been moved from by then. That relies
// on _kidPalette being declared before _workPal. Colours are taken out of the copy, so _kidPalette
// stays whole for refills.
KidSwarmRender::KidSwarmRender(const Ref<ThreeDeePoint>& anchor, const Ref<KidSwarmModel>& model,
                               Ref<Palette> kidPalette, int bgColor, Ref<Sprite> shadowMask,
                               Ref<SpaceTheEnd> theEnd)
    : ThreeDeePart(anchor), _kidPalette(std::move(kidPalette)), _workPal(_kidPalette->copy()),
      _hairTypes(KidHead::getHairTypes()), _bgColor(bgColor), _shadowMask(std::move(shadowMask)),
      _theEnd(std::move(theEnd)) {
    // Children added later are drawn over earlier ones, so this order puts the letters over the
    // far kids, and the word and the near kids over the letters. The letters may be null.
    addChild(_aftContainer);
    if (_theEnd) addChild(_theEnd);
    addChild(_midContainer);
    addChild(_foreContainer);
    for (const Ref<SwooperModel>& kid : model->kids())
        addRender(kid);
}

// With 6 skins and 8 kids, the seventh kid finds the set empty, brings in a fresh copy and may
// share a skin with one of the first six.
int KidSwarmRender::getAndRemoveColor(Palette& palette, std::string_view subPalette) {
    PaletteEntry* entry = palette.getColorEntry(subPalette);
    if (!entry || !entry->palette || entry->palette->getNumChildren() == 0) {
        // More kids than colours: start again on a fresh set, so that the kids after them still get some.
        if (entry && entry->palette) palette.removePalette(*entry->palette);
        palette.addPalette(subPalette, _kidPalette->getPalette(subPalette)->copy());
        // The old entry may have just been removed, so the pointer is fetched again before it is
        // used.
        entry = palette.getColorEntry(subPalette);
    }
    Palette& colors = *entry->palette;
    // Still empty after the refill means the kids' own palette has no such colours, and there is
    // nothing to pick from.
    if (colors.getNumChildren() == 0) return Palette::MISSING_COLOR;
    const int index = sceneRandom().index(colors.getNumChildren());
    const PaletteEntry& picked = colors.getEntryAtIndex(index);
    // The colour and the name are copied out first, because picked refers to an entry that the
    // removal destroys.
    const int color = picked.color;
    colors.removeColor(std::string(picked.name));
    return color;
}

Ref<Palette> KidSwarmRender::getRandomPalette() {
    auto palette = make<Palette>();
    palette->addColor("skin", getAndRemoveColor(*_workPal, "skin"));
    const int body = getAndRemoveColor(*_workPal, "bodyOld");
    palette->addColor("body", body);
    // Halfway to white: a body of 0xFF0101 gives buttons of 0xFF8080.
    palette->addColor("buttons", blendColors(body, WHITE, BUTTON_PALENESS));
    palette->addColor("hair", getAndRemoveColor(*_workPal, "hair"));
    return palette;
}

void KidSwarmRender::addRender(const Ref<SwooperModel>& model) {
    const Ref<Palette> palette = getRandomPalette();
    // The count before the push is this kid's index. With 4 hair types the fifth kid starts again
    // at the first. The list must not be empty, or the remainder would divide by zero.
    const int hairType = _hairTypes[_renders.count() % _hairTypes.count()];
    const auto render = make<SwooperRender>(anchorPoint, model, hairType, *palette, _bgColor, *_shadowMask);
    model->configTouch(*render, *this);
    // StarLayerDance reads the suit colour back through this reference.
    model->setPaletteRef(palette);
    _renders.push(render);
    _aftContainer->addPart(render);
}

void KidSwarmRender::addMiddleLayerObject(Ref<DisplayObject> object) {
    _midContainer->addBgClip(std::move(object));
}

void KidSwarmRender::changeLayer(SwooperRender& render, double swarmDepth) {
    const bool nearer = render.anchorPoint->depth() > swarmDepth;
    const bool inAft = render.parent() == _aftContainer.get();
    // True when the kid is already in the layer it belongs to. Otherwise it has to change sides.
    if (inAft == !nearer) return;
    // A free kid that overlaps a letter keeps to its side until it is clear, so as not to jump through it.
    if (!render.isBeingDragged() && _theEnd && _theEnd->checkBoundsHit(render.getVizBounds())) return;
    render.setInFront(nearer);
    // The caller passes a plain reference, so the loop finds the Ref that addPart() needs.
    for (const Ref<SwooperRender>& each : _renders) {
        if (each.get() != &render) continue;
        (nearer ? _foreContainer : _aftContainer)->addPart(each);
    }
}

void KidSwarmRender::updateRender(const ThreeDeeTransform& transform, bool masking) {
    const double swarmDepth = anchorPoint->depth();
    const double planeDepth = _theEnd ? _theEnd->getShadowPlaneDepth() : 0;
    for (const Ref<SwooperRender>& render : _renders) {
        render->stepAndUpdateRender(transform);
        // The layer is settled before the shadow test, which depends on inFront. A shadow is drawn
        // for a near kid whose shadow bounds touch the letters while masking is on.
        changeLayer(*render, swarmDepth);
        if (masking && render->inFront && _theEnd &&
            _theEnd->checkBoundsHit(render->getShadowVizBounds(planeDepth)))
            render->drawShadow(planeDepth);
    }
    _aftContainer->updateDepths();
    _foreContainer->updateDepths();
}

KidSwarmHandler::KidSwarmHandler(const Ref<ThreeDeePoint>& anchor, Ref<KidSwarmModel> model,
                                 Ref<Palette> kidPalette, int bgColor, Ref<Sprite> shadowMask,
                                 Ref<SpaceTheEnd> theEnd)
    : ThreeDeePart(anchor), _model(std::move(model)), _soundCounter(YELL_WAIT, YELL_WAIT_VARIATION) {
    if (const Ref<ObjPosSet> metrics = DataManager::getObjPosSet("Z_bodyFormsXsAndRads"))
        SwoopKidMetrics::configFromObjPosSet(*metrics);
    _render = make<KidSwarmRender>(anchorPoint, _model, std::move(kidPalette), bgColor, std::move(shadowMask),
                                   std::move(theEnd));
    addChild(_render);
}

void KidSwarmHandler::addMiddleLayerObject(Ref<DisplayObject> object) {
    _render->addMiddleLayerObject(std::move(object));
}

void KidSwarmHandler::setTouchActive(bool on) {
    _model->setTouchActive(on);
}

void KidSwarmHandler::step() {
    _model->step();
    _soundCounter.step();
    if (!_soundCounter.isComplete()) return;
    // A random fraction of 0.5 gives a volume of 0.3 before the throttle is applied.
    fireSoundAtVolume("zoom.kid.yell",
                      blendNumbers(YELL_QUIETEST, YELL_LOUDEST, randomFraction()) * _volThrottle);
    _soundCounter.reset();
}

void KidSwarmHandler::updateRender(const ThreeDeeTransform& transform, bool masking) {
    _render->customLocate(transform);
    _render->updateRender(transform, masking);
}

bool KidSwarmHandler::anyKidIsDragged() const {
    return _model->anyKidBeingDragged();
}

StarLayerDance::StarLayerDance(const Ref<ThreeDeePoint>& anchor, Ref<KidSwarmModel> model, int)
    : ThreeDeePart(anchor), _model(std::move(model)) {
    // The stars follow the order of the kids, which lets step() pair star i with kid i. A kid
    // without a palette gets a white star.
    for (const Ref<SwooperModel>& kid : _model->kids()) {
        const auto star = make<ThreeDeeOval>(anchorPoint, STAR_RADIUS, STAR_LENGTH);
        star->setColor(kid->paletteRef() ? kid->paletteRef()->getColor("body") : WHITE);
        _stars.push(star);
        addPart(star);
    }
    setZoomProg(0);
}

void StarLayerDance::setZoomProg(double prog) {
    _zoomProg = prog;
    for (const Ref<ThreeDeeOval>& star : _stars) {
        // Halfway, at prog = 0.5, the radius is 11 and the length 22.
        star->setR(blendNumbers(STAR_RADIUS, STREAK_RADIUS, prog));
        star->setRadius2(blendNumbers(STAR_LENGTH, STREAK_LENGTH, prog));
    }
}

void StarLayerDance::step() {
    _model->step();
    for (int i = 0; i < _stars.count(); ++i) {
        const SwooperModel& kid = *_model->getKidSwoopModel(i);
        ThreeDeeOval& star = *_stars[i];
        star.setCoords(kid.getPos());
        const SwooperState& fore = kid.getForeState();
        // A vector of length 1 along the flight, with vDir as the climb and rote as the heading.
        // Both at 0 give (1, 0, 0), and a climb of a quarter turn gives (0, 0, 1).
        star.setOrientData({std::cos(fore.vDir) * std::cos(fore.rote),
                            std::cos(fore.vDir) * std::sin(fore.rote), std::sin(fore.vDir)});
        tintBy(star, 0x000000, kid.getTintVal());
    }
    updateDepths();
}

void StarLayerDance::render() {
    for (const Ref<ThreeDeeOval>& star : _stars)
        star->locateAndRender(ThreeDeeTransform::nullTransform());
    updateDepths();
}

} // namespace quillory::letter_z
