/*
 * Lays out the dust, houses, lake and walkers, and runs them frame by frame. Construction creates
 * them, the addToContainer calls put their forms on show, and activateDust and activateVillage
 * enter them in _objects, the list that step and customRender work through. In step the vacuum
 * first pulls on what has appeared, then appearing and movement go on with or without a vacuum.
 * Swallowed things stay in the lists with their flag set, and the regen calls find them by that
 * flag and put them back.
 */
#include "letters/v/village/village_handler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/v/vacuum/vacuum_handler.h"
#include "letters/v/village/village_buildings.h"
#include "letters/v/village/village_things.h"
#include "runtime/random.h"

#include <algorithm>
#include <fmt/format.h>

namespace quillory::letter_v {

namespace {

constexpr int DUST_GRID = 20;
constexpr double DUST_RANGE = 1100;        ///< The dust covers a disc this wide,
constexpr double DUST_IN_FRONT = 500;      ///< ...centred this far in front of the vacuum,
constexpr double DUST_CLEAR_RADIUS = 0.11; ///< ...leaving the ground bare round the canister.

constexpr double PLACES_SCALE = 1.5;
constexpr double PATH_SCALE = 2;
constexpr double REGEN_DELAY = 15;
constexpr int LEFT_WHEN_EATEN = 2; ///< The village counts as eaten with this many things left.

} // namespace

VillageHandler::VillageHandler(const Ref<ThreeDeePoint>& anchor, Ref<DepthContainer> container,
                               DepthContainer& shadowContainer, Ref<Palette> palette, int shadowColor,
                               int bgColor)
    : ThreeDeePart(anchor), _container(std::move(container)), _palette(std::move(palette)) {
    // The dust has to exist before setVillageIntroProg(0) below, which goes through the specks to
    // give them their starting look.
    addDustInFront(shadowColor, bgColor);
    addHousesAndLake(shadowColor, bgColor);
    addPeople(shadowColor, bgColor);
    // One shape holds the shadows of everything here, in a container apart from the forms.
    _shadowLayer = shadowContainer.addBgClip(make<Shape>());
    setVillageIntroProg(0);
}

/// A jittered grid of specks, cut to a disc in front of the vacuum.
void VillageHandler::addDustInFront(int shadowColor, int bgColor) {
    for (int i = 0; i < DUST_GRID; ++i)
        for (int j = 0; j < DUST_GRID; ++j) {
            const double jitterX = randomFraction();
            const double jitterY = randomFraction();
            // Both coordinates run from -10/19 to 10/19, with each speck up to half a cell from
            // its grid node. For i = 0 that is -0.526 to -0.474.
            const double across = (i + jitterX - 0.5) / 19 - 0.5;
            const double along = (j + jitterY) / 19 - 10.0 / 19;
            // Half of the range is the disc's radius, 550 units.
            if (hypotenuse(across, along) > 0.5) continue;
            const double x = DUST_RANGE * across;
            // In front of the vacuum is negative y, so the disc is centred at (0, -500) and
            // reaches from -1050 to 50.
            const double y = DUST_RANGE * along - DUST_IN_FRONT;
            // Measured from the origin, not from the disc's centre: specks within 0.11 * 1100 =
            // 121 units are dropped.
            if (hypotenuse(x / DUST_RANGE, y / DUST_RANGE) <= DUST_CLEAR_RADIUS) continue;
            auto speck = make<VillageDustSpeck>(anchorPoint, shadowColor, bgColor);
            speck->setFloorPos(x, y);
            speck->setFloorRotation(0);
            _dustSpecks.push(speck);
        }
}

/// The placements in front of the vacuum, from left to right: an unnamed one is a block, "lake" the lake,
/// any other a house of that outline.
void VillageHandler::addHousesAndLake(int shadowColor, int bgColor) {
    const Ref<ObjPosSet> places = DataManager::getObjPosSet("V_village");
    // Without placements there are no houses and no lake, but the walkers are still added.
    if (!places) return;
    // Scaling and sorting change the set in place, so they work on a clone and leave the loaded
    // placements as they were.
    const Ref<ObjPosSet> village = places->clone();
    village->scale(PLACES_SCALE);
    // Sorting first makes the building numbers run from left to right; placements with equal x
    // keep their stored order.
    std::ranges::stable_sort(village->getObjects(), {},
                             [](const Ref<ObjPosData>& place) { return place->x; });
    const Ref<Palette> buildings = _palette->getPalette("building");
    for (const auto& place : village->getObjects()) {
        // Placements level with the vacuum or behind it are left out.
        if (place->y >= 0) continue;
        Ref<VillageInteractiveObject> object;
        if (place->label.empty())
            object = make<VillageBuildingBox>(anchorPoint, buildings, shadowColor, bgColor);
        else if (place->label == "lake")
            object = make<VillageLake>(anchorPoint, *_palette->getPalette("lake"), shadowColor, bgColor);
        else
            object =
                make<VillageBuildingQuadSleeve>(anchorPoint, place->label, buildings, shadowColor, bgColor);
        addVillageObject(object, place->x, place->y, place->rote);
        // The counter moves on just when the name is a building's, so the lake uses up no number:
        // house, lake, house gives building0, lake, building1.
        object->initTouch(place->label == "lake" ? std::string("lake")
                                                 : fmt::format("building{}", _numBuildings++));
    }
}

void VillageHandler::addPeople(int shadowColor, int bgColor) {
    _peoplePath = DataManager::getBezierPath("V_village_peoplePath");
    // A missing path is replaced by a simple four-point one, so the walkers have something to
    // follow.
    if (!_peoplePath) _peoplePath = BezierPath::makeWithNumPoints(4, true);
    _peoplePath->scalePointsY(-1);
    _peoplePath->scalePoints(PATH_SCALE);
    // The path is flipped and scaled before this, so that fractions along it are measured on its
    // final shape.
    _peoplePath->initNormalize();
    const Ref<Palette> people = _palette->getPalette("people");
    for (int i = 0; i < NUM_PEOPLE; ++i) {
        // Spreads the starts evenly: walker 3 begins at 0.25 and the last at 11/12, so none begins
        // at 1.
        const double along = static_cast<double>(i) / NUM_PEOPLE;
        auto person = make<VillagePerson>(anchorPoint, _peoplePath, along, people, shadowColor, bgColor);
        const Point2d start = _peoplePath->getNormalizedPointAtFrac(along);
        person->setFloorPos(start.x, start.y);
        _villageObjects.push(person);
        person->initTouch(fmt::format("person{}", i));
    }
}

void VillageHandler::addVillageObject(const Ref<VillageObject>& object, double x, double y, double rotation) {
    _villageObjects.push(object);
    object->setFloorPos(x, y);
    object->setFloorRotation(rotation);
}

void VillageHandler::setVillageIntroProg(double prog) {
    // The colour is the same for the whole carpet, so it is blended once and handed to the specks.
    const int color = blendColors(_palette->getColor("dust.init"), _palette->getColor("dust.end"), prog);
    for (const auto& speck : _dustSpecks) {
        speck->setProg(prog);
        speck->setProgColor(color);
    }
}

// Call this after construction, when the lists are filled; an object without a vacuum is not moved
// by VillageObject::stepVacuum. The spout's container is watched rather than owned, so step checks
// that it is there before each use.
void VillageHandler::setVacuumHandler(const Ref<VacuumHandler>& vacuum) {
    _vacHandler = vacuum;
    _intakeShell = vacuum->getIntakeShell();
    for (const auto& speck : _dustSpecks)
        speck->setVacuumHandler(vacuum);
    for (const auto& object : _villageObjects)
        object->setVacuumHandler(vacuum);
}

void VillageHandler::addDustToContainer() {
    for (const auto& speck : _dustSpecks)
        speck->addToContainer(*_container);
}

void VillageHandler::addVillageToContainer() {
    for (const auto& object : _villageObjects)
        object->addToContainer(*_container);
}

void VillageHandler::activateDust(double appearDelay) {
    // The specks are appended without a check for ones already listed, so this is meant to be
    // called once.
    for (const auto& speck : _dustSpecks)
        _objects.push(speck);
    regenDust(appearDelay);
}

void VillageHandler::activateVillage() {
    _objects.concat(_villageObjects);
    regenObjects(0);
}

void VillageHandler::setTouchActive(bool active) {
    for (const auto& object : _villageObjects)
        object->setTouchActive(active);
}

void VillageHandler::putBack(VillageObject& object, double delay) {
    // The form leaves the spout for the main container before it is reset, so it appears again on
    // the ground.
    object.addToContainer(*_container);
    object.resetAppear(delay);
}

/// Swallowed dust comes back in a wave from left to right.
void VillageHandler::regenDust(double delay) {
    // Specks still lying out are left alone. One at x = -550 waits 0 to 20 beyond the delay, one
    // at 0 waits 30 to 50, and one at 550 waits 60 to 80.
    for (const auto& speck : _dustSpecks)
        if (speck->swallowedFlag())
            putBack(*speck, delay + 20 * randomFraction() + 60 * (speck->getFloorPos().x + 550) / 1100);
}

/// The houses come back from left to right, the people from a second on, and the lake after the last house.
void VillageHandler::regenObjects(double delay) {
    // Sorts the member list itself, so villageObjects() shows the new order from here on.
    std::ranges::stable_sort(_villageObjects, {}, &VillageObject::sortX);
    int buildings = 0;
    int people = 0;
    Ref<VillageObject> lake;
    for (const auto& object : _villageObjects) {
        if (!object->swallowedFlag()) continue;
        if (dynamic_cast<VillageLake*>(object.get())) {
            lake = object;
        } else if (dynamic_cast<VillagePerson*>(object.get())) {
            // The counters count swallowed things alone, so the waves have no gaps: the first
            // walker waits 45 beyond the delay, the third 51.
            putBack(*object, delay + 45 + 3 * people++);
        } else {
            putBack(*object, delay + 5 * buildings++);
        }
    }
    // The lake is held back until the number of returning houses is known. With four, the last
    // house comes at 15 and the lake at 25; with none, the lake comes at 5.
    if (lake) putBack(*lake, delay + 5 * buildings + 5);
}

void VillageHandler::step() {
    if (_vacHandler) {
        // Putting things back clears their swallowed flags, so this test fails on the next frame
        // and the delays are not started over.
        if (_vacHandler->isRetracted() && mostObjectsSwallowed(LEFT_WHEN_EATEN)) {
            regenDust(REGEN_DELAY);
            regenObjects(REGEN_DELAY);
        }
        for (const auto& object : _objects) {
            // A thing still waiting or growing feels no suction.
            if (!object->hasAppeared()) continue;
            if (object->swallowedFlag()) {
                // Runs on every frame while the thing is gone; removeFromContainer does nothing
                // once the form has left the spout.
                if (DepthContainer* intake = _intakeShell.get()) object->removeFromContainer(*intake);
                continue;
            }
            // This may set the swallowed flag; the form is then taken out of the spout on the
            // following frame.
            object->stepVacuum();
            if (object->isWithinMaskRange())
                if (DepthContainer* intake = _intakeShell.get()) object->addToContainer(*intake);
        }
    }
    // Runs after the suction, because step() is what writes the position just computed to the
    // anchor.
    for (const auto& object : _objects) {
        if (!object->hasAppeared()) object->stepAppear();
        object->step();
    }
}

void VillageHandler::customRender(const ThreeDeeTransform& transform) {
    Graphics& shadows = _shadowLayer->graphics();
    // The shadows are drawn afresh on each frame; without this, the old ones would stay beneath
    // the new.
    shadows.clear();
    for (const auto& object : _objects) {
        object->customLocate(transform);
        if (object->swallowedFlag()) continue;
        // The form is drawn before its shadow is asked for, so the shadow is made from points
        // updated in this frame.
        object->customRender(transform);
        if (!object->isInsideCone()) object->renderShadow(shadows, transform);
    }
}

int VillageHandler::numSwallowed() const {
    return std::ranges::count_if(_villageObjects, &VillageObject::swallowedFlag);
}

bool VillageHandler::anyObjectsSwallowed() const {
    return numSwallowed() > 0;
}

bool VillageHandler::mostObjectsSwallowed(int left) const {
    // With 20 things and 2 allowed to remain, 18 must be gone.
    return numSwallowed() >= _villageObjects.count() - left;
}

bool VillageHandler::fractionOfDustConsumed(double fraction) const {
    const auto swallowed = std::ranges::count_if(_dustSpecks, &VillageObject::swallowedFlag);
    // With no dust at all the answer is no, which also avoids dividing by zero. The cast keeps the
    // fraction: 100 of 400 specks is 0.25, not 0.
    return !_dustSpecks.isEmpty() && fraction <= static_cast<double>(swallowed) / _dustSpecks.count();
}

} // namespace quillory::letter_v
