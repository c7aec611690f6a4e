/*
 * Builds a round head from a face dome and a hair dome in one depth container, then lays features,
 * freckles and a hair style over them. A change of style goes through takeOffHair, makeHair and
 * putOnHair, in that order, while the domes, features and freckles stay the same objects. The
 * colours last given are kept, so that hair made later can take them on. Rendering places the
 * domes first, since the way the face dome is turned decides the depth order inside the container.
 */
#include "parts/kid_head.h"

#include "display/color_tools.h"
#include "parts/hair/hair_braids.h"
#include "parts/hair/hair_curls.h"
#include "parts/hair/hair_fade.h"
#include "parts/hair/hair_long.h"
#include "parts/hair/hair_ropes.h"
#include "parts/hair/hair_tufts.h"
#include "parts/kid_face.h"
#include "runtime/system_config.h"
#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/solids/three_dee_dome.h"

namespace quillory {
namespace {

/// Hair styles are drawn for a head of this radius.
constexpr double MODEL_RADIUS = 22;
constexpr int FULL_CURLS_DEVICE_LEVEL = 5;

/// The features lie just over the face dome, whichever side of the hair dome that is.
constexpr double FEATURES_DEPTH_OFFSET = 0.5;

// Freckle sizes are not scaled with the head, as the hair is, so the same freckle looks larger on
// a smaller head.
constexpr double FRECKLE_RADIUS = 1.5;
constexpr double FRECKLE_INSET = 0.5;
constexpr double FRECKLE_MAX_HEIGHT = -0.15;
constexpr double FRECKLE_SHADE = 0.05;
constexpr double FRECKLE_DEPTH_OFFSET = 0.0001;

} // namespace

KidHead::KidHead(const Ref<ThreeDeePoint>& anchor, double radius, double hairRadius, int frecklePlaces)
    : ThreeDeePart(anchor), _rad(radius), _faceDome(make<ThreeDeeDome>(anchorPoint, radius, signedAxisZ(-1))),
      _hairDome(make<ThreeDeeDome>(anchorPoint, hairRadius, Vector3D::Z_AXIS)), _features(make<KidFace>()) {
    _faceDome->setColor(0xFFFFFF);
    _hairDome->setColors(0xFFFFFF, 0x000000);
    addPart(_headShell, anchorPoint);
    _faceDepthEntry = _headShell->addPart(_faceDome);
    _featuresDepthEntry = _headShell->addPart(_features, _faceDome);
    _headShell->addPart(_hairDome);
    addFreckles(frecklePlaces);
}

void KidHead::addFreckles(int places) {
    const auto layer = make<Sprite>();
    _headShell->addPart(layer, _faceDome, FRECKLE_DEPTH_OFFSET);
    for (const Point3d direction : ThreeDeeSurfaceSpotUtil::generateSpeckData(places)) {
        // Places at or above the limit are dropped, so a head has at most as many freckles as
        // places, and usually fewer.
        if (direction.z >= FRECKLE_MAX_HEIGHT) continue;
        const auto freckle = layer->addChild(make<ThreeDeeDisc>(anchorPoint, FRECKLE_RADIUS, direction));
        freckle->setColor(0x000000);
        freckle->setCoords(direction * (_rad - FRECKLE_INSET));
        _freckles.push(freckle);
    }
}

Ref<Hair> KidHead::makeHair(int type) const {
    // Thickness is given at model size and scales with the head: at a radius of 11 the scale is
    // 0.5, so thick(2) gives a hair radius of 12.
    const double scale = _rad / MODEL_RADIUS;
    const auto thick = [&](double thickness) { return HairFit{_rad, _rad + thickness * scale, scale}; };
    switch (type) {
    case BRAIDS_DYNAMIC: return make<HairBraidsDynamic>(anchorPoint, thick(2));
    case TOP_BRAID: return make<HairBraidTop>(anchorPoint, thick(2));
    case ROPE: return make<HairRopes>(anchorPoint, thick(8));
    case LONG_DYNAMIC:
    case LONG_STATIC: return make<HairLongStatic>(anchorPoint, thick(3));
    case SHORT: return make<HairShort>(anchorPoint, thick(1));
    case BUN: return make<HairBuns>(anchorPoint, thick(1));
    case SIDE_SPROUTS: return make<HairSideSprouts>(anchorPoint, thick(1));
    case TOP_SPROUT: return make<HairTopSprout>(anchorPoint, thick(2));
    case FADE: return make<HairFade>(anchorPoint, HairFit{_rad, _rad * scale, scale});
    case CURLS:
        if (SystemConfig::iPadEquivalentAtLeast(FULL_CURLS_DEVICE_LEVEL))
            return make<HairCurls>(anchorPoint, thick(1));
        return make<HairCurlsSimple>(anchorPoint, thick(1));
    default: return _hair;
    }
}

// An unknown type keeps the hair and its radius. Before any hair that radius is the one the head was made
// with: shrinking the hair dome to nothing would leave the head's upper half open, a bowl with no lid.
void KidHead::setHairType(int type) {
    // The old pieces must come off first: for an unknown type makeHair hands back the same hair,
    // and putOnHair then adds its pieces again.
    if (_hair) takeOffHair();
    _hair = makeHair(type);
    if (_hair) putOnHair();
}

// Goes through the same three lists that putOnHair adds from. The features are not among them and
// wait for putOnHair to place them.
void KidHead::takeOffHair() {
    for (const Hair::Pieces* pieces : {&_hair->getBgClips(), &_hair->getParts(), &_hair->getFgClips()})
        for (const Ref<DisplayObject>& piece : *pieces)
            removePart(piece);
}

void KidHead::putOnHair() {
    setHairRad(_hair->fit().hairRadius);
    addBgClips(_hair->getBgClips());
    for (const Ref<DisplayObject>& part : _hair->getParts())
        addPart(part);
    addFgClips(_hair->getFgClips());
    // The features are placed anew for each style, because the one before may have left them among
    // the front clips.
    if (_hair->paintsOverFace())
        addFgClip(_features);
    else
        _featuresDepthEntry = _headShell->addPart(_features, _faceDome);
    _hair->setColors(_hairColor, _skinColor);
}

void KidHead::setColors(int skinColor, int hairColor) {
    _skinColor = skinColor;
    _hairColor = hairColor;
    _faceDome->setColor(skinColor);
    _features->setSkinColor(skinColor);
    _hairDome->setColors(hairColor, hairColor);
    for (const Ref<ThreeDeeDisc>& freckle : _freckles)
        freckle->setColor(blendColors(skinColor, 0x000000, FRECKLE_SHADE));
    if (_hair) _hair->setColors(hairColor, skinColor);
}

// Resizes the dome alone. The next putOnHair replaces this radius with the one from the style's
// fit.
void KidHead::setHairRad(double radius) {
    _hairDome->setRadius(radius);
}

DisplayObject& KidHead::getHeadBase() const {
    return *_faceDome;
}

void KidHead::customRender(const ThreeDeeTransform& transform) {
    _faceDome->locateAndRender(transform);
    _hairDome->locateAndRender(transform);
    // This reads the base as just located for the present view. Seen from above, the face gets -1
    // and the features -0.5; otherwise they get 1 and 1.5.
    const bool seenFromAbove = _faceDome->base->getSideCheck() == 1;
    _faceDepthEntry->depthOffset = seenFromAbove ? -1 : 1;
    _featuresDepthEntry->depthOffset = _faceDepthEntry->depthOffset + FEATURES_DEPTH_OFFSET;
    _features->render(*anchorPoint, _rad, transform);

    for (const Ref<ThreeDeeDisc>& freckle : _freckles) {
        freckle->customLocate(transform);
        // Hides the freckles whose transformed y is not below that of the head's centre, and
        // spares them the render. Each is located first, or the test would use the previous view.
        freckle->setVisible(freckle->anchorPoint->py < anchorPoint->py);
        if (freckle->visible()) freckle->customRender(transform);
    }
    if (_hair) _hair->locateAndRender(transform);
    // The shell sorts its own children before the head sorts the shell among the hair's parts.
    _headShell->updateDepths();
    updateDepths();
}

} // namespace quillory
