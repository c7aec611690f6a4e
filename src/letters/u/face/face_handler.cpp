/*
 * Builds the pieces of a face on a letter and keeps them in place as it rolls and changes shape.
 * The constructor sorts the pieces into three depth containers and lists them in _parts, which
 * step, customRender and setIntroProg walk. Each frame step must place the pieces before
 * customRender draws them. Ears and nose follow the outline, while eyes and mouth keep the places
 * read from the layout. The tears stand outside _parts and are stepped last, from the large eye's
 * current state.
 */
#include "letters/u/face/face_handler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/u/face/hair.h"
#include "letters/u/face/tears.h"
#include "letters/u/face/u_eye_large.h"
#include "letters/u/face/u_mouth.h"
#include "letters/u/face/u_part.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

namespace quillory::letter_u {
namespace {

constexpr double LEFT_EAR_FRAC = 0.35;
constexpr double RIGHT_EAR_FRAC = 0.05;
constexpr double NOSE_FRAC = 0.575;
constexpr double LARGE_EYE_SIZE = 0.9;

} // namespace

FaceHandler::FaceHandler(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath,
                         const Palette& palette, int lidColor, Invoker<void()> onFirstTouch,
                         Point2d stageSize)
    : ThreeDeePart(anchor), _frontPoint(make<ThreeDeePoint>(anchorPoint)),
      _middlePoint(make<ThreeDeePoint>(anchorPoint)) {
    const Ref<ObjPosSet> layout = DataManager::getObjPosSet("U_face");
    // Flipped once, before any spot is read, so that a spot's y can serve directly as an upward z;
    // step does the same for the outline by negating pt.y.
    layout->scaleY(-1);

    _eyeSmall = make<U_EyeHole>(_frontPoint, *palette.getPalette("hole"));
    _eyeLarge = make<U_EyeLarge>(_frontPoint, *palette.getPalette("eye"), lidColor, stageSize);
    _mouth = make<U_Mouth>(_frontPoint, *palette.getPalette("mouth"));
    _hair = make<U_HairTufts>(_middlePoint, letterPath, *palette.getPalette("tufts"));
    _strands = make<U_HairStrands>(_middlePoint, letterPath, palette.getColor("strands"));
    const int light = palette.getColor("light");
    const int dark = palette.getColor("dark");
    _leftEar = make<U_Ear>(_middlePoint, -1, light, dark);
    _rightEar = make<U_Ear>(_middlePoint, 1, light, dark);
    _nose = make<U_Nose>(_middlePoint, dark, light);
    _freckles = make<U_Freckles>(_frontPoint, palette.getColor("freckle"));
    for (const Ref<ObjPosData>& spot : layout->getObjects())
        if (spot->label.starts_with("freckle")) _freckles->addFreckle(spot->x, spot->y, spot->width / 2);

    addToFace(_eyeSmall, *layout, "eyeSmall", 1);
    addToFace(_eyeLarge, *layout, "eyeLarge", LARGE_EYE_SIZE);
    addToFace(_mouth, *layout, "mouth", 1);
    _parts.push(_hair);
    // The tufts bring two sprites, one for each side of the letter's middle, and each goes to its
    // own side of aftClip; the strands go whole to the near side.
    aftClip->addFgClip(_hair->foreClip);
    aftClip->addBgClip(_hair->aftClip);
    _parts.push(_strands);
    aftClip->addFgClip(_strands);
    attachToSkin(_leftEar, LEFT_EAR_FRAC);
    attachToSkin(_rightEar, RIGHT_EAR_FRAC);
    attachToSkin(_nose, NOSE_FRAC);
    faceClip->addBgClip(_freckles);
    _parts.push(_freckles);

    // Freckles and strands are left out, so setTouchActive and isDragging pass them by.
    const std::pair<Ref<U_Part>, std::string_view> touchable[] = {
        {_leftEar, "leftEar"},   {_rightEar, "rightEar"}, {_nose, "nose"},  {_hair, "hairTufts"},
        {_eyeLarge, "eyeLarge"}, {_eyeSmall, "eyeSmall"}, {_mouth, "mouth"}};
    for (const auto& [part, name] : touchable) {
        part->configTouch(onFirstTouch, name);
        _touchActivationParts.push(part);
    }
    _mouth->setTouchEventName("face.mouth.sad");
    _nose->setTouchEventName("face.ear.nose");
    _leftEar->setTouchEventName("face.ear.nose");
    _rightEar->setTouchEventName("face.ear.nose");
    _eyeLarge->setTouchEventName("face.eye.left");
    _eyeSmall->setTouchEventName("face.eye.right");

    _tearManager =
        make<TearManager>(anchor, layout->getObject("eyeLarge")->toPoint(), palette.getColor("teardrop"));
    faceClip->addFgClip(_tearManager);
}

FaceHandler::~FaceHandler() = default;

// The layout's y becomes z, because the face stands upright in x and z and y is depth. With a
// sizeFactor of 0.9 a spot of 100 by 80 gives a piece of 90 by 72.
void FaceHandler::addToFace(const Ref<U_Part>& part, const ObjPosSet& layout, std::string_view key,
                            double sizeFactor) {
    const Ref<ObjPosData> spot = layout.getObject(key);
    part->setAX(spot->x);
    part->setAZ(spot->y);
    part->setSize(spot->width * sizeFactor, spot->height * sizeFactor);
    _parts.push(part);
    faceClip->addFgClip(part);
}

// Fills _sideParts and _sideFracs together, because step pairs the two by index.
void FaceHandler::attachToSkin(const Ref<U_Part>& part, double frac) {
    _sideParts.push(part);
    _parts.push(part);
    _sideFracs.push(frac);
    midClip->addFgClip(part);
}

void FaceHandler::setIntroProg(double prog) {
    for (const Ref<U_Part>& part : _parts)
        part->setGrow(prog);
}

// Tears slow in proportion: 0.25 leaves their frequency at 0.75. At 1 it is 0, so no new tear
// starts, while those already falling still finish in TearManager::step.
void FaceHandler::setHappy(double happy) {
    _mouth->setHappy(curveScurve(happy));
    _tearManager->setFrequencyFactor(1 - happy);
    _eyeLarge->setEyelidEmerge(curveEaseOut(curveScurve(happy)));
    if (happy > 0.5) _mouth->setTouchEventName("face.mouth.happy");
}

// The front lies at negative y: a thickness of 40 puts _frontPoint at -20 while _middlePoint stays
// at the anchor. The tears hang from the anchor itself, so they need the same offset given
// separately.
void FaceHandler::setThickness(double thickness) {
    _frontPoint->y = -thickness / 2;
    _hair->setThickness(thickness);
    _tearManager->setYOffset(-thickness / 2);
}

/// The pieces on the edges are placed afresh each frame from the outline, so they ride on its changes.
void FaceHandler::step(const BezierPath& letterPath, double rollAngle, const ThreeDeeTransform& total) {
    _mouth->step();
    // Both anchor points are located before the pieces, whose own places are worked out from them.
    _frontPoint->customLocate(total);
    _middlePoint->customLocate(total);
    for (int i = 0; i < _sideParts.count(); ++i) {
        const PointAnglePair place = letterPath.getRawPointAndAngleAtFrac(_sideFracs[i]);
        _sideParts[i]->setAX(place.pt.x);
        _sideParts[i]->setAZ(-place.pt.y);
        // The angle runs along the outline, and a quarter turn less makes it point across: an
        // angle of PI / 2 gives a facing of 0.
        _sideParts[i]->setEdgeFacing(place.ang - PI / 2);
    }
    for (const Ref<U_Part>& part : _parts) {
        part->setGlobalRote(rollAngle);
        part->customLocate(total);
    }
    // The hair is rooted on the new outline before the loop below steps it.
    _strands->onFormUpdate(letterPath, total, -rollAngle);
    _hair->onFormUpdate(letterPath, total, -rollAngle);
    for (const Ref<U_Part>& part : _parts)
        part->step();
    // Comes after the pieces have stepped, so that the eye's radius and touch are this frame's.
    _tearManager->step(total, aX(), aZ(), _eyeLarge->getCurrRad(), _eyeLarge->getTouchProg());
}

// Pieces take the total transform but tears only the view: step has already carried their starting
// point round with the letter, and from there they fall by the scene's own down, not the letter's.
void FaceHandler::customRender(const ThreeDeeTransform& view, const ThreeDeeTransform& total) {
    for (const Ref<U_Part>& part : _parts)
        part->customRender(total);
    _tearManager->customRender(view);
}

void FaceHandler::setTouchActive(bool active) {
    for (const Ref<U_Part>& part : _touchActivationParts)
        part->setTouchActive(active);
}

bool FaceHandler::isDragging() const {
    return std::ranges::any_of(_touchActivationParts,
                               [](const Ref<U_Part>& part) { return part->isBeingTouched(); });
}

Array<Ref<DisplayObject>> FaceHandler::getShapeObjects() const {
    return {_leftEar, _rightEar, _nose};
}

void FaceHandler::setLookCoords(std::string_view key, Point2d global, int frames) {
    _eyeLarge->setLookCoords(key, global, frames);
}

double FaceHandler::getEyeTouchProg() const {
    return _eyeLarge->getTouchProg();
}

double FaceHandler::getMouthTouchProg() const {
    return _mouth->getTouchProg();
}

void FaceHandler::forceMouthSound() {
    _mouth->forceTouch();
}

void FaceHandler::insertUmbrella(const Ref<DisplayObject>& umbrella) {
    aftClip->addPart(umbrella);
    aftClip->updateDepths();
}

// These go behind the ears and nose, which attachToSkin puts in midClip's foreground.
void FaceHandler::addBlockerSides(const Array<Ref<DisplayObject>>& sides) {
    for (const Ref<DisplayObject>& side : sides)
        midClip->addBgClip(side);
}

} // namespace quillory::letter_u
