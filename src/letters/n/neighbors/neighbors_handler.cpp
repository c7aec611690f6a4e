/*
 * Builds the letter's window slots and decides which of them open and where the heads look. A
 * touch or forceTopWindowsOpen() leads to configForEmerge(), which starts a slot, gives it a first
 * target and records it in _openMembers. step() then moves the slots and customRender() draws
 * them, while their gaze and drag callbacks come back here and become new targets through the look
 * manager.
 */
#include "letters/n/neighbors/neighbors_handler.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "data/palette.h"
#include "display/mask_bridge.h"
#include "runtime/journal.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"

#include <cmath>
#include <fmt/format.h>

namespace quillory::letter_n {
namespace {

/// There are nine hair styles to hand out, and two of them go to the top windows.
constexpr int MOST_NEIGHBORS = 9;
constexpr int NUM_TOP_WINDOWS = 2;

constexpr double TOP_WINDOW_SIZE = 70;
constexpr double REACH = 75;
constexpr double JOIN_IN_CHANCE = 0.5;
constexpr double LOOK_BACK_CHANCE = 0.75;

} // namespace

NeighborsHandler::NeighborsHandler(const Config& config)
    : ThreeDeePart(config.anchor), _configManager(*config.kidPalette), _outsideLayer(config.outsideLayer),
      _releaseCallback(config.onRelease) {
    addBgClip(_shadowShell);
    addBgClip(_emergeLayer);
    addBgClip(_emergeLayerMask);
    // The inner layer nests in the emerge layer, so what lies inside an opening is cut by both
    // masks.
    _emergeLayer->addBgClip(_innerLayer);
    _emergeLayer->addBgClip(_innerWindowMask);
    config.topContainer->addBgClip(_emergeLayerTop);
    config.topContainer->addBgClip(_emergeLayerMaskTop);
    _emergeLayerTop->addBgClip(_innerLayerTop);
    _emergeLayerTop->addBgClip(_innerWindowMaskTop);
    MaskBridge::setTextureMask(*_innerLayerTop, *_innerWindowMaskTop);
    MaskBridge::setTextureMask(*_emergeLayerTop, *_emergeLayerMaskTop);
    MaskBridge::setTextureMask(*_innerLayer, *_innerWindowMask);
    MaskBridge::setTextureMask(*_emergeLayer, *_emergeLayerMask);

    // Copied because the sorting and trimming below would otherwise alter the set's own list.
    Array<Ref<ObjPosData>> records = DataManager::getObjPosSet("N_neighbors")->getObjects().copy();
    std::ranges::stable_sort(records, {}, [](const Ref<ObjPosData>& record) { return record->x; });
    // Nine styles less two top windows leave seven for the face. With nine records, two are
    // removed from index 7 on, which after the sort are those with the largest x.
    if (records.count() > MOST_NEIGHBORS - NUM_TOP_WINDOWS) {
        reportMissing("room for", "N_neighbors beyond its seventh window");
        records.removeObjects(MOST_NEIGHBORS - NUM_TOP_WINDOWS,
                              records.count() - (MOST_NEIGHBORS - NUM_TOP_WINDOWS));
    }
    // The top slots go in first, so they are _members 0 and 1 and carry the names head0 and head1.
    addTopMember(*config.topPalette, *config.topContainer);
    addTopMember(*config.topPalette, *config.topContainer);
    for (const auto& record : records)
        addSideMember(*record, config.sideDepth, *config.sidePalette);
    for (int i = 0; i < _members.count(); ++i)
        _members[i]->setTouchName(fmt::format("head{}", i));

    if (_configManager.numOutfits() < _members.count())
        reportMissing("colours", "N.neighbors for every window");

    _lookManager = std::make_unique<LookManager>(_members);
    _touchHandler =
        make<TouchHandler>(*this, TouchInterface::makeGlobalYes(true), bind(&NeighborsHandler::onTouch));
    _touchHandler->setReserve(false);
}

NeighborSlot& NeighborsHandler::addMember(Ref<NeighborSlot> slot) {
    _members.push(std::move(slot));
    return *_members.last();
}

void NeighborsHandler::addSideMember(const ObjPosData& record, double depth, const Palette& palette) {
    auto slot = make<NeighborSlot>(
        anchorPoint, Vector3D::Y_AXIS, record.getActualWidth(), record.getActualHeight(), *_shadowShell,
        bind(&NeighborsHandler::onGazeComplete), bind(&NeighborsHandler::onFigureTouch),
        NeighborSlot::Layers{_innerLayer, _innerWindowMask, _emergeLayer, _emergeLayerMask, _outsideLayer});
    slot->setAY(depth);
    addPart(slot);
    _sideSlots.push(slot);
    addMember(std::move(slot)).setWindowPalette(palette);
}

void NeighborsHandler::addTopMember(const Palette& palette, DepthContainer& container) {
    auto slot =
        make<NeighborSlot>(anchorPoint, Vector3D::Z_AXIS, TOP_WINDOW_SIZE, TOP_WINDOW_SIZE, *_shadowShell,
                           bind(&NeighborsHandler::onGazeComplete), bind(&NeighborsHandler::onFigureTouch),
                           NeighborSlot::Layers{_innerLayerTop, _innerWindowMaskTop, _emergeLayerTop,
                                                _emergeLayerMaskTop, _outsideLayer});
    container.addBgClip(slot);
    _topMembers.push(slot);
    addMember(std::move(slot)).setWindowPalette(palette);
}

void NeighborsHandler::updateWindowPositions(const ObjPosSet& positions, const ThreeDeePointList& topEdges) {
    const auto& records = positions.getObjects();
    // A slot without a record keeps its last position. Records are read in the set's own order,
    // which must therefore match that of the slots, laid out by rising x.
    for (int i = 0; i < std::min(records.count(), _sideSlots.count()); ++i) {
        NeighborSlot& slot = *_sideSlots[i];
        slot.updateRotation(records[i]->rote);
        slot.setAX(records[i]->x);
        slot.setAZ(-records[i]->y);
    }
    updateTopMember(0, *topEdges[0], *topEdges[1]);
    updateTopMember(1, *topEdges[2], *topEdges[3]);
}

/// A top window sits in the middle of its edge and turns with its slope.
void NeighborsHandler::updateTopMember(int index, const ThreeDeePoint& a, const ThreeDeePoint& b) {
    NeighborSlot& slot = *_topMembers[index];
    const Point3d from = a.toPoint3d();
    const Point3d to = b.toPoint3d();
    slot.setAX((from.x + to.x) / 2);
    slot.setAZ((from.z + to.z) / 2);
    // NeighborSlot turns its window by the negative of this, so an edge from (0, 0) to (10, 10) in
    // x and z gives -PI / 4 here and PI / 4 there. The ends must run toward rising x, or a level
    // edge comes out half a turn round.
    slot.updateRotation(-std::atan2(to.z - from.z, to.x - from.x));
}

void NeighborsHandler::onTouch(const Ref<TouchTracker>& tracker) {
    // Only the nearest slot counts: if it is already open, the touch does nothing, even with a
    // closed one also in reach. The check also keeps a slot from entering _openMembers twice,
    // which would upset the count in allActive().
    NeighborSlot* nearest = getClosestMember(tracker->getGlobalCoords());
    if (nearest && nearest->isFullyWithdrawn()) configForEmerge(*nearest);
}

NeighborSlot* NeighborsHandler::getClosestMember(Point2d point) const {
    NeighborSlot* nearest = nullptr;
    double nearestDistance = REACH;
    for (const auto& member : _members) {
        const double distance = pointDistance(localToGlobal(member->getHeadCoords()), point);
        // A distance of exactly 75 is already out of reach, and when two members are both 60 away
        // the second is skipped.
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = member.get();
    }
    return nearest;
}

void NeighborsHandler::configForEmerge(NeighborSlot& slot) {
    slot.emerge();
    _lookManager->setDefaultTargetForMember(slot);
    // Sets the angles and not the target, so the new neighbour starts out facing the viewer and
    // turns from there.
    slot.resetLook();
    for (const auto& member : _members)
        if (member->lookTransitionComplete() && randomFraction() < JOIN_IN_CHANCE)
            _lookManager->setLookTargetForMember(*member, slot);
    _openMembers.push(refTo(slot));
    _configManager.checkOut(slot);
    fireSound(slot.isVertical() ? "neighbor.open.top" : "neighbor.open");
}

// Meant to be called once a step: a top window opens when the counter completes, and the reset
// makes the other wait as long again. The face windows are not checked here, so the caller has to
// ask allVerticalWindowsOpen() first.
void NeighborsHandler::forceTopWindowsOpen() {
    _forceTopCounter.step();
    if (!_forceTopCounter.isComplete()) return;
    for (const auto& top : _topMembers) {
        if (memberIsActive(*top)) continue;
        configForEmerge(*top);
        _forceTopCounter.reset();
        return;
    }
}

// Asks about the face windows, for which isVertical() is false. With no face windows the answer is
// true.
bool NeighborsHandler::allVerticalWindowsOpen() const {
    return std::ranges::all_of(_sideSlots, [this](const auto& slot) { return memberIsActive(*slot); });
}

bool NeighborsHandler::memberIsActive(const NeighborSlot& slot) const {
    return std::ranges::any_of(_openMembers, [&slot](const auto& open) { return open.get() == &slot; });
}

void NeighborsHandler::step() {
    // While a head is held, the gaze set in onFigureTouch() must not be switched away.
    if (_dragCount == 0) _lookManager->stepTargetSwitch();
    for (const auto& member : _members)
        member->step();
}

void NeighborsHandler::customRender(const ThreeDeeTransform& transform, double angle) {
    for (const auto& member : _members) {
        member->customLocate(transform);
        member->customRender(transform, angle);
    }
    updateDepths();
    _outsideLayer->updateDepths();
}

// Each press needs its release, or _dragCount stays above zero and target switching stays off. A
// face slot comes to the foreground while held and rejoins the parts afterwards; a top slot stays
// in its container.
void NeighborsHandler::onFigureTouch(NeighborSlot& slot, bool down) {
    const Ref<NeighborSlot> held = refTo(slot);
    if (down) {
        _lookManager->setLookTargetForAllMembers(slot.getLookSourceCoords());
        ++_dragCount;
        if (!slot.isVertical()) addFgClip(held);
        return;
    }
    --_dragCount;
    if (!slot.isVertical()) addPart(held);
    _releaseCallback();
}

// Lets the one who is looked at look back: the open member whose own look point is the target does
// so with a chance of 0.75, unless it is still turning.
void NeighborsHandler::onGazeComplete(NeighborSlot& slot, const Ref<LookPoint>& target) {
    for (const auto& member : _openMembers)
        if (member->getLookSourceCoords() == target && member->lookTransitionComplete() &&
            randomFraction() < LOOK_BACK_CHANCE)
            _lookManager->setLookTargetForMember(*member, slot);
}

void NeighborsHandler::everyoneLooksAtNose(Point3d nose) {
    _noseTarget->at = nose;
    _lookManager->setLookTargetForAllMembers(_noseTarget);
}

} // namespace quillory::letter_n
