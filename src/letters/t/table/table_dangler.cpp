/*
 * Balances a tabletop on a branch tip and tilts it by how far that tip has been pulled from its
 * starting place. Stepping turns the pull into a tilt and a direction, builds one transform from
 * them, and hands all three to the objects on the table, which slide and fall by them. Rendering
 * places the top, the shadows and the standing objects with that same transform, then restacks the
 * layers if the other side of the top has come into view. Objects that have dropped far enough
 * count as complete, and once they all have, a counter leads to their return.
 */
#include "letters/t/table/table_dangler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "display/mask_bridge.h"
#include "letters/t/table/table_objects.h"
#include "letters/t/tree/tree_model.h"
#include "runtime/delayed_event.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_t {
namespace {

constexpr double FOCAL_LENGTH = 2000;
constexpr double PLACEMENT_SCALE = 0.5;
constexpr double TOP_THICKNESS = 16;
// The top is raised by its own thickness, 16, and half a thickness more makes 24; change these
// values together.
constexpr double SURFACE_HEIGHT = 24;

/// The objects show from the middle of the growth on.
constexpr double OBJECTS_SHOWN_FROM = 0.5;

/// Objects that fall together break one after another.
constexpr int BREAK_DELAY = 30;
// Added per place in the list: object 0 is heard after 30 and object 4 after 42, even if both
// dropped out of sight in the same step.
constexpr int BREAK_STAGGER = 3;
constexpr double SLIDE_GAIN = 0.05;
constexpr double SLIDE_THRESHOLD = 0.01;

/// Objects come back in turn from one side of the table.
constexpr double RETURN_DELAY_PER_UNIT = 0.1;
constexpr double RETURN_DELAY = 10;

} // namespace

TableDangler::TableDangler(Ref<DepthContainer> aftLayer) : _aftClip(std::move(aftLayer)) {}

void TableDangler::buildForm() {
    _contentShell = make<DepthContainer>();
    _root = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    _aPt = make<ThreeDeePoint>(_root);
    // The tip's place at build time is the zero point for the pull that stepForm measures.
    _rootTipCoords = _attachBranch->getTipNode()->toPoint();
    _contentShell->setPosition(_rootTipCoords);

    const Ref<Palette> form = _palette->getPalette("form");
    _rimCylinder = make<ThreeDeeCylinder>(_aPt, TABLE_RADIUS, TOP_THICKNESS, Vector3D::Z_AXIS);
    _rimCylinder->setAZ(TOP_THICKNESS);
    _rimCylinder->setColors(form->getColor("bottom"), form->getColor("top"), form->getColor("edge"));
    // Hung on the cylinder's own end disc, so it moves with the top without being placed
    // separately.
    _shadowMask = make<ThreeDeeDisc>(_rimCylinder->disc2->anchorPoint, TABLE_RADIUS, Vector3D::Z_AXIS);
    _shadowClip = make<Sprite>();
    _surfaceAnchor = make<ThreeDeePoint>(_aPt, 0, 0, SURFACE_HEIGHT);
    _tableSpace = make<DepthContainer>();

    // Starts in the layer behind the branch; restackForSide later moves the shell into the
    // dangler's own container.
    _aftClip->addBgClip(_contentShell);
    // Listed from bottom to top as for a table seen from below, which agrees with _depthSide
    // starting at 1.
    for (const Ref<DisplayObject>& layer :
         Array<Ref<DisplayObject>>{_shadowClip, _shadowMask, _tableSpace, _rimCylinder})
        _contentShell->addBgClip(layer);
    MaskBridge::setTextureMask(*_shadowClip, *_shadowMask);
    // The objects draw their shadows in white; tinting the whole layer gives them their one
    // colour.
    tintFully(*_shadowClip, _palette->getColor("shadow"));
    addTableObjects();
}

/// A label names a fruit or a ware of some kind; any other is left off the table.
void TableDangler::addTableObjects() {
    const Ref<ObjPosSet> placements = DataManager::getObjPosSet("T_table");
    placements->scale(PLACEMENT_SCALE);
    const Ref<Palette> fruits = _palette->getPalette("fruit");
    const Ref<Palette> wares = _palette->getPalette("wares");
    for (const auto& placement : placements->getObjects()) {
        const std::string_view label = placement->label;
        // Splits at the first underscore: "ware_cup" gives the group "ware" and the kind "cup",
        // which also picks the palette.
        const auto split = label.find('_');
        if (split == std::string_view::npos) continue;
        const std::string_view group = label.substr(0, split);
        const std::string kind(label.substr(split + 1));
        if (group == "fruit")
            addTableObject(
                make<TableObjectFruit>(_surfaceAnchor, _root, *placement, fruits->getPalette(kind)));
        else if (group == "ware")
            addTableObject(
                make<TableObjectWare>(_surfaceAnchor, _root, *placement, kind, wares->getPalette(kind)));
    }
}

void TableDangler::addTableObject(Ref<TableObject> object) {
    _tableSpace->addPart(object);
    object->setTableRad(TABLE_RADIUS);
    object->setShadowClip(_shadowClip);
    object->buildForm();
    // Stays hidden until stepForm finds the growth past OBJECTS_SHOWN_FROM.
    object->setVisible(false);
    _tableObjects.push(std::move(object));
}

void TableDangler::setFormVisible(bool visible) {
    _contentShell->setVisible(visible);
}

void TableDangler::setFormTint(int color, double amount) {
    tintBy(*_rimCylinder, color, amount);
}

/// The top widens out of the bulb.
void TableDangler::setFormScale(double scale) {
    const double radius = blendNumbers(BULB_RAD, TABLE_RADIUS, curveEaseOut(scale));
    _rimCylinder->setRadius(radius);
    // The mask follows the radius so that shadows do not spill over the edge while the top widens.
    _shadowMask->setR(radius);
}

/// Pulled aside, the table tilts toward the pull; while it grows it unfolds from upright to flat.
void TableDangler::stepForm() {
    _offsetPos = _attachBranch->getTipNode()->toPoint() - _rootTipCoords;
    const double grown = curveScurve(growProg());
    // A pull of 150, one table radius, tilts the top by 45 degrees; longer pulls come closer to 90
    // without reaching it.
    const double tilt = std::atan2(pointLength(_offsetPos), TABLE_RADIUS);
    // Points away from the pull, toward the side that rises: a pull to the right gives PI, one to
    // the left 0.
    const double direction = std::atan2(_offsetPos.y, -_offsetPos.x);
    _localTrans.reset();
    // Turns the tilt direction onto the x axis, tilts about y, and turns back by the same angle.
    // Without the turn back, the table would also spin about its own upright.
    _localTrans.pushRotation(rote3dAboutZ(-direction));
    _localTrans.pushRotation(rote3dAboutY(tilt));
    _localTrans.pushRotation(rote3dAboutZ(direction));
    if (isGrowing()) {
        for (const auto& object : _tableObjects) {
            object->setGrow(grown);
            object->setVisible(grown > OBJECTS_SHOWN_FROM);
        }
        // Runs from -90 degrees at the start of the growth to 0 at its end, so nothing jumps when
        // this branch is no longer taken.
        _localTrans.insertRotation(rote3dAboutX(grown * HALF_PI - HALF_PI));
    }
    stepObjects(tilt, direction);
}

void TableDangler::stepObjects(double tilt, double direction) {
    // The table is calm when no finger holds it and every object has dropped out of sight; one
    // object left standing keeps the counter at its start.
    bool calm = !_touchHandler->isEngaged();
    double slide = 0;
    for (int k = 0; k < _tableObjects.count(); ++k) {
        TableObject& object = *_tableObjects[k];
        // Noted before the step, so that the break sound is scheduled once, in the step that takes
        // the object past the limit.
        const bool wasComplete = object.isComplete();
        object.step(tilt, direction, _localTrans);
        if (object.isComplete()) {
            if (!wasComplete)
                make<DelayedEvent>(bind(&TableDangler::doBreakSound), BREAK_DELAY + BREAK_STAGGER * k);
            continue;
        }
        calm = false;
        if (!object.isFalling()) slide += object.getSlideVel();
    }
    const int count = _tableObjects.count();
    // The loudness follows the mean over all objects, including those not sliding: speeds that sum
    // to 10 over five objects give 10 * 0.05 / 5 = 0.1.
    sustainSoundOnChannelAboveThreshold("table.dishes.slide", count, clampToUnit(slide * SLIDE_GAIN / count),
                                        SLIDE_THRESHOLD);
    if (!calm) {
        _resetCounter.reset();
        return;
    }
    _resetCounter.step();
    if (_resetCounter.isComplete()) putObjectsBack();
}

void TableDangler::putObjectsBack() {
    // An object at x -100 starts to grow back without delay, one at x 100 after 20. The reset also
    // ends its complete state, so the next stepObjects finds the table no longer calm and clears
    // the counter.
    for (const auto& object : _tableObjects)
        object->reset(object->getInitPos().x * RETURN_DELAY_PER_UNIT + RETURN_DELAY);
}

void TableDangler::doBreakSound() {
    fireSound("table.dish.break");
}

void TableDangler::renderForm() {
    _aPt->setCoords(_offsetPos.x, 0, -_offsetPos.y);
    _aPt->locate();
    _rimCylinder->locateAndRender(_localTrans);
    _shadowMask->locateAndRender(_localTrans);
    _surfaceAnchor->customLocate(_localTrans);
    for (const auto& object : _tableObjects) {
        // A falling object has its position worked out in the unturned frame already; applying the
        // table's turn again would swing it along with the table.
        object->customLocate(object->isFalling() ? ThreeDeeTransform::nullTransform() : _localTrans);
        object->customRender(_localTrans);
    }
    _tableSpace->updateDepths();
    restackForSide();
}

/// Seen from above, the table lies in front of its branch with the shadows on it, under what stands on it;
/// seen from below, its edge hides the objects' feet.
void TableDangler::restackForSide() {
    const int side = _rimCylinder->disc2->getSideCheck();
    if (side == _depthSide) return;
    _depthSide = side;
    // The shell may still hang in the aft layer or in this dangler's container, so it is taken
    // from whichever parent it has.
    if (_contentShell->parent()) _contentShell->parent()->removeChild(*_contentShell);
    _contentShell->removePart(*_rimCylinder);
    const bool topSeen = side == -1;
    _shadowClip->setVisible(topSeen);
    if (topSeen) {
        _container->addFgClip(_contentShell);
        // Index 0 puts the top beneath shadows and objects; the call without an index in the other
        // branch puts it over them.
        _contentShell->addBgClip(_rimCylinder, 0);
    } else {
        _container->addBgClip(_contentShell);
        _contentShell->addBgClip(_rimCylinder);
    }
    _container->updateDepths();
}

} // namespace quillory::letter_t
