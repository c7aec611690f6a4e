/*
 * Assembles a knight's helmet and drives it frame by frame. Everything hangs on a point that the
 * gallop raises and lowers. Each frame step moves the visor, the plume and the gallop, and
 * customRender then combines the view, the rocking and the plume's pull into one transform, with
 * which it locates the parts. That transform is kept, because a finger on the visor is measured
 * against the helmet as last drawn. Parts with a fore and an aft shape are split between layers on
 * both sides of the head.
 */
#include "letters/k/knight/knight.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_util.h"

namespace quillory::letter_k {
namespace {

constexpr double RADIUS = 220;
constexpr double HALF_HEIGHT = 1.12 * RADIUS;
constexpr KnightCollar::Ring COLLAR_TOP{.z = 23, .radius = 0.57 * RADIUS};
constexpr KnightCollar::Ring COLLAR_BOTTOM{.z = -40, .radius = 0.75 * RADIUS};
constexpr double RIVET_RADIUS = 4;
constexpr double HINGE_RADIUS = 20;

// The fin's foot is sunk one percent into the head's outline.
constexpr Point2d CREST_RADII = Point2d{RADIUS, HALF_HEIGHT} * 0.99;
// From just behind the top, past the back at PI, to an eighth of a turn below it.
constexpr FloatPair CREST_ANGLES{HALF_PI + 0.1, 5 * PI / 4};
constexpr double CREST_HEIGHT = 50;

constexpr double PLUME_Z = HALF_HEIGHT - 2;
constexpr double PLUME_BASE_RADIUS = 25;
constexpr double PLUME_BASE_LENGTH = 50;
constexpr double TUG_LEVER = 20000; ///< The pull on the plume that would tip the helmet by 45 degrees.

struct VisorEdge {
    double overhang = 0; ///< Beyond the helmet, in its radii.
    double angle = 0;
};

constexpr VisorEdge TOP_VISOR_BROW{.overhang = 0.14, .angle = PI / 3};
constexpr VisorEdge TOP_VISOR_LIP{.overhang = 0.65, .angle = 0};
constexpr VisorEdge BOTTOM_VISOR_LIP{.overhang = 0.72, .angle = PI / 128};
constexpr VisorEdge BOTTOM_VISOR_CHIN{.overhang = 0.1, .angle = -2 * PI / 7};

constexpr SwivelHandler::Physics VISOR_PHYSICS{
    .maxAngle = PI / 6, .gravity = -0.0025, .drag = 0.97, .bounce = 0.8};
constexpr double VISOR_SHUT_ANGLE = 0.05;
constexpr double FACE_HIDDEN_ANGLE = 0.01;
constexpr double SHORTEST_VISOR_LEVER = 300; ///< A finger near the hinge must not whip the visor about.
constexpr double SILENT_VISOR_SPEED = 0.01;
constexpr FloatPair KNOCK_VOLUME{0.05, 0.1};

Ref<BezierPath> getCrestProfile() {
    const Ref<BezierPath> profile = DataManager::getBezierPath("K_knight", "crestHeight");
    profile->scalePointsY(-1);
    // The flip has to come first, since the largest y is the peak only when heights are positive.
    // A peak of 80 would then be scaled by 0.625 to reach 50.
    profile->scalePointsY(CREST_HEIGHT / profile->getMaxY());
    return profile;
}

Ref<BezierPath> getFeatherProfile() {
    const Ref<BezierPath> profile = DataManager::getBezierPath("K_knight", "featherThicknessE");
    // Thickness is measured from the last point, which comes to y = 0, and length from the first,
    // at x = 0.
    profile->shiftPoints(-profile->getFirstPoint()->x, -profile->getLastPoint()->y);
    return profile;
}

template <class Plated>
void paintPlates(Plated& part, const Palette& colors) {
    part.setColors(colors.getColor("outer.a"), colors.getColor("outer.b"), colors.getColor("inner"));
}

} // namespace

// The head's centre hangs one radius above the gallop point, the collar back down at that point's
// height, and the hinge on the -y side of the centre. Members are built in the order of their
// declaration, so each point must be declared before those that hang on it.
Knight::Knight(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeePart(anchor), _centerPoint(make<ThreeDeePoint>(_gallopPoint, 0, 0, RADIUS)),
      _collarPoint(make<ThreeDeePoint>(_centerPoint, 0, 0, -RADIUS)),
      _hingePoint(make<ThreeDeePoint>(_centerPoint, 0, -RADIUS, 0)),
      _collar(_collarPoint, COLLAR_TOP, COLLAR_BOTTOM),
      _crest(_centerPoint, *getCrestProfile(), CREST_RADII, CREST_ANGLES),
      _head(make<KnightHeadOval>(_centerPoint, RADIUS, HALF_HEIGHT)),
      _dotStrip(make<KnightDotStrip>(_centerPoint, RIVET_RADIUS, RADIUS)),
      _hinge(make<KnightHinge>(_hingePoint, HINGE_RADIUS)),
      _plume(make<KnightPlume>(_centerPoint, *getFeatherProfile())),
      _plumeBase(
          make<HollowCylinder>(_plume->anchorPoint, PLUME_BASE_RADIUS, PLUME_BASE_LENGTH, Vector3D::Z_AXIS)),
      _swivel(VISOR_PHYSICS) {
    _plume->setAZ(PLUME_Z);
    _headTouch.setReserve(false);
    setCrestHeight(1);
    stackParts();
}

/// The mouth of the plume's tube lies behind the feathers, and its wall before them.
void Knight::stackParts() {
    _plumeBaseFore->addChild(_plumeBase);
    // Listed from back to front. The mouth disc is taken out of its cylinder here, so that
    // feathers can come between it and the wall.
    addBgClips<DisplayObject>({_collar.aft, _plume, _plumeBase->disc2, _plume->aft, _plumeBaseAft, _crest.aft,
                               _bottomVisor.aft, _topVisor.aft, _face, _head, _dotStrip, _crest.fore,
                               _plumeBaseFore, _collar.fore, _topVisor.fore, _bottomVisor.fore, _hinge,
                               _plume->fore});
}

// The mouth goes back under the wall of its own cylinder, and from then on follows it between the
// layers. A second call finds it there and does nothing.
void Knight::movePlumeBaseToFront() {
    if (!_plumeBase->contains(*_plumeBase->disc2)) _plumeBase->addBgClip(_plumeBase->disc2);
}

void Knight::setPalette(const Palette& palette) {
    paintPlates(_topVisor, *palette.getPalette("visorTop"));
    paintPlates(_bottomVisor, *palette.getPalette("visorBottom"));
    paintPlates(_collar, *palette.getPalette("collar"));
    _head->setColor(palette.getColor("base"));
    _crest.setColors(palette.getColor("crest.a"), palette.getColor("crest.b"));
    _dotStrip->setColor(palette.getColor("dots"));
    _face->setColors(palette.getColor("face"), palette.getColor("eye"), palette.getColor("pupil"));
    _hinge->setColors(palette.getColor("hinge.outer"), palette.getColor("hinge.inner"));
    // Both ends of the tube get the colour of its mouth.
    const int mouth = palette.getColor("plume.base.inner");
    _plumeBase->setColors(mouth, mouth, palette.getColor("plume.base.outer"));
    _plume->setColors(*palette.getPalette("feathers"));
}

void Knight::setTouchActive(bool active) {
    _visorTouch.setActive(active);
    _headTouch.setActive(active);
    _plume->setTouchActive(active);
}

void Knight::setCrestHeight(double height) {
    _crest.updateHeight(height);
    _plumeBase->setLength(PLUME_BASE_LENGTH * height);
    // The cylinder is centred on its position, so it is raised by half its length to keep its foot
    // in place: at a height of 0.5 it is 25 long and raised by 12.5.
    _plumeBase->setAZ(PLUME_BASE_LENGTH * height / 2);
}

/// The two visors meet in a beak, the lower one a little outside the upper.
void Knight::setVisorsProg(double jut) {
    // At a jut of 0 each edge lies flush with the helmet. At 1 the upper lip reaches 363 from the
    // centre and the lower one about 378.
    const auto arcOf = [&](VisorEdge edge) {
        return KnightVisor::Arc{RADIUS * (1 + edge.overhang * jut), edge.angle};
    };
    // Both visors take their lower edge first: the lip for the upper one, the chin for the lower.
    _topVisor.setRadiiAndOpenAngles(RADIUS, arcOf(TOP_VISOR_LIP), arcOf(TOP_VISOR_BROW));
    _bottomVisor.setRadiiAndOpenAngles(RADIUS, arcOf(BOTTOM_VISOR_CHIN), arcOf(BOTTOM_VISOR_LIP));
}

bool Knight::visorIsSettled() const {
    return _swivel.getAngle() < VISOR_SHUT_ANGLE;
}

void Knight::onTopVisorTouch() {
    // The visor keeps its distance from the finger instead of jumping to it. A grab at 0.5 with
    // the visor at 0.2 stores 0.3, which stepVisor takes off again while dragging.
    _grabAngleOffset = angleDifference(getTouchAngleFromHinge(), _swivel.getAngle());
    knock();
}

void Knight::knock() const {
    fireSoundAtVolume("knight.visor.hit", KNOCK_VOLUME.getBlend(randomFraction()));
}

double Knight::getTouchAngleFromHinge() const {
    const Point2d finger = ThreeDeeUtil::getModelSpaceCoordsForZRotatedPlane(_hingePoint, _currTransform,
                                                                             _visorTouch.getCoords());
    // With the finger at x = 50 and y = 100 the angle is about 0.32 instead of 1.11. The floor
    // also keeps x positive, so the angle stays within a quarter turn either way.
    return std::atan2(finger.y, std::max(finger.x, SHORTEST_VISOR_LEVER));
}

// The bob is only stored here; the points take it up when locateRig runs for the next rendering.
void Knight::step(const ThreeDeeTransform& view) {
    stepVisor();
    _plume->step(view);
    _gallop.step();
    _gallopPoint->z = _gallop.getBob();
}

void Knight::stepVisor() {
    if (_visorTouch.isEngaged())
        _swivel.stepDrag(getTouchAngleFromHinge() - _grabAngleOffset);
    else
        _swivel.step();

    // A lock holds only the shown angle at its minimum. The swivel underneath goes on moving, and
    // its angle shows again once the lock is off.
    const double angle = _visorLocked ? _swivel.getMinAngle() : _swivel.getAngle();
    // The sound depends on the turn since the last frame, so it must come before the shown angle
    // is replaced.
    soundVisor(angle - _shownVisorAngle);
    _shownVisorAngle = angle;
    _topVisor.setSwivel(angle);
}

void Knight::soundVisor(double turn) const {
    const double speed = 2 * std::abs(turn);
    // Turns of up to 0.005 a frame make no sound, and a stop reached that slowly makes no knock
    // either.
    if (speed <= SILENT_VISOR_SPEED) return;
    // Opening and closing sound on channels of their own. A turn of 0.105 gives a speed of 0.21
    // and a volume of 0.4.
    sustainSoundOnChannel("knight.visor.move", turn > 0 ? 0 : 1, 2 * clampToUnit(speed - SILENT_VISOR_SPEED));
    if (_swivel.hitStop()) fireSoundAtVolume("knight.visor.hit", std::sqrt(clampToUnit(speed)));
}

void Knight::customRender(const ThreeDeeTransform& view) {
    // The transform and the shared points must be ready before any part is located with them.
    locateRig(view);
    _topVisor.locateAndRender(_currTransform);
    _bottomVisor.locateAndRender(_currTransform);
    _collar.locateAndRender(_currTransform);
    _head->customLocate(_currTransform);
    // The gap in the head is taken from the two visors, so they are located before it.
    _head->updateRenderWithGap(_currTransform, _topVisor, _bottomVisor);
    _crest.locateAndRender(_currTransform);
    _dotStrip->locateAndRender(_currTransform);
    _face->locateAndRender(_currTransform);
    _face->setVisible(_swivel.getAngle() > FACE_HIDDEN_ANGLE);
    _hinge->locateAndRender(_currTransform);
    renderPlume();
}

void Knight::locateRig(const ThreeDeeTransform& view) {
    const Point2d tug = _plume->getTugVec();
    _currTransform = view;
    _gallop.rock(_currTransform);
    // Sideways pull tips the helmet about y and vertical pull about x. A pull of 5000 tips it by
    // about 14 degrees, and no pull can bring it to 90.
    _currTransform.pushRotation(rote3dAboutY(std::atan2(-tug.x, TUG_LEVER)))
        .pushRotation(rote3dAboutX(std::atan2(-tug.y, TUG_LEVER)));

    // The gallop point takes the plain view because the helmet rocks about it. The others follow
    // with the tilted transform, the centre first, since the collar and the hinge hang on it.
    _gallopPoint->customLocate(view);
    for (ThreeDeePoint* point : {_centerPoint.get(), _collarPoint.get(), _hingePoint.get()})
        point->customLocate(_currTransform);
}

void Knight::renderPlume() {
    _plume->locateAndRender(_currTransform);
    _plumeBase->locateAndRender(_currTransform);
    // The side check is valid only once the cylinder has been located. When the mouth faces the
    // viewer the wall stands before the feathers, otherwise behind them, and adding it to one
    // layer takes it out of the other.
    const bool mouthShows = _plumeBase->disc2->getSideCheck() == -1;
    (mouthShows ? _plumeBaseFore : _plumeBaseAft)->addChild(_plumeBase);
}

} // namespace quillory::letter_k
