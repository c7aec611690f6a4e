/*
 * Holds the letter's sections together: it hangs their sides and faces in the right layers, passes
 * changes of look down to them and decides when they are drawn. Most setters go through change()
 * or forceUpdate(), which ask for a full redraw, while a section's own flag asks for that section
 * alone. customRender answers these flags and then clears them. Positions run along a chain of
 * points, from the anchor through the letter's shift to its inner centre, on which the sections
 * are built.
 */
#include "letters/framework/letter/display_letter.h"

#include "data/letter_pose.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"
#include "runtime/journal.h"

namespace quillory {

DisplayLetter::DisplayLetter(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {}

// The label makes the section reachable by getSection and updateSkeletonWithGroup. A shape added
// by addShape alone is drawn but cannot be found by label.
void DisplayLetter::addSection(std::string_view label, const BezierPath& path) {
    _sectionsHash.addObject(label, addShape(path));
    forceUpdate();
}

// Thickness and colours reach only the sections that exist when they are set, so a new section
// needs them set after it is added.
Ref<DisplayLetterSection> DisplayLetter::addShape(const BezierPath& path) {
    const auto& section =
        _sections.push(make<DisplayLetterSection>(_internalCenterPoint, path.cloneAsWeighted()));
    for (const auto& side : section->getSides())
        addPart(side);
    fgLayer->addFgClip(section->getFrontLayer());
    updateDepths();
    return section;
}

void DisplayLetter::reset() {
    for (const auto& section : _sections) {
        fgLayer->removePart(section->getFrontLayer());
        fgLayer->removePart(section->getBackShape());
    }
    _sections.clear();
}

void DisplayLetter::createBackShape() {
    for (const auto& section : _sections) {
        // Repeated calls must not add a second back face for the same section.
        if (section->getBackShape()) continue;
        section->createBackShape();
        fgLayer->addPart(section->getBackShape());
    }
}

void DisplayLetter::removeBackShape() {
    for (const auto& section : _sections) {
        // The layer lets go first, while the section can still say which shape it was.
        fgLayer->removePart(section->getBackShape());
        section->removeBackShape();
    }
}

void DisplayLetter::addFgPiece(Ref<DisplayObject> piece) {
    fgLayer->addPart(std::move(piece));
    fgLayer->updateDepths();
}

// The pose's `yShift` becomes the anchor's perspex. The zoom is only stored and asks for no redraw
// of its own.
void DisplayLetter::setPoseData(const LetterPose& pose) {
    _zoom = pose.zoom;
    setPerspex(pose.yShift);
    setThickness(pose.thickness);
    setZRote(pose.zRote);
    setXRote(pose.xRote);
}

void DisplayLetter::setThickness(double thickness) {
    // An equal thickness stops here, so it neither redraws the letter nor flattens dents under a
    // finger.
    if (!change(_thickness, thickness)) return;
    for (const auto& section : _sections)
        section->setThickness(thickness);
}

void DisplayLetter::setFaceColor(int color) {
    // The result is not tested: the colour goes to the sections even when it is unchanged, so that
    // those added since the last call get it too.
    change(_faceColor, color);
    for (const auto& section : _sections)
        section->setFaceColor(color);
}

void DisplayLetter::setSideColor(int color) {
    change(_sideColor, color);
    for (const auto& section : _sections)
        section->setSideColor(color);
}

void DisplayLetter::setBackColor(int color) {
    for (const auto& section : _sections)
        section->setBackColor(color);
}

void DisplayLetter::setSideVisible(std::string_view label, int sourceIndex, bool visible) {
    if (const auto section = getSection(label)) section->setSideVisible(sourceIndex, visible);
    // A knocked-out side is left out of renders, so a restored one may hold an outdated outline
    // until it is drawn again.
    forceUpdate();
}

void DisplayLetter::setSectionVisible(std::string_view label, bool visible) {
    if (const auto section = getSection(label)) section->makeVisible(visible);
    forceUpdate();
}

void DisplayLetter::updateSkeletonWithGroup(const BezierGroup& group) {
    forceUpdate();
    // A path whose label has no section is passed over, without the report that getSection would
    // make.
    for (const auto& path : group.getPaths())
        if (const auto section = _sectionsHash.getObject(path->label)) section->arrangePoints(path);
}

void DisplayLetter::customLocate(const ThreeDeeTransform& transform) {
    const Point3d before = anchorPoint->pPoint();
    ThreeDeePart::customLocate(transform);
    // A view change that leaves the anchor's pPoint() as it was asks for no redraw here.
    if (anchorPoint->pPoint() != before) forceUpdate();
}

void DisplayLetter::customRender(const ThreeDeeTransform& transform) {
    // The shift is placed by the view's transform alone, and the centre, which hangs on it, by the
    // combined one. The order matters, because each point builds on the one before it.
    letterShiftPoint->customLocate(transform);
    _renderTransform.matchTransform(transform).insertTransform(_localTransform);
    _internalCenterPoint->customLocate(_renderTransform);
    for (const auto& section : _sections) {
        // A hidden section keeps its own flag, and setSectionVisible asks for a full redraw when
        // it comes back.
        if (!section->visible() || !(_totalRedrawFlag || section->redrawFlag)) continue;
        section->customRender(_renderTransform);
        section->redrawFlag = false;
    }
    _totalRedrawFlag = _partialRedrawFlag = false;
}

Ref<DisplayLetterSection> DisplayLetter::getSection(std::string_view label) const {
    auto section = _sectionsHash.getObject(label);
    if (!section) reportMissing("letter section", label);
    return section;
}

Ref<ThreeDeeLooseShape> DisplayLetter::getFrontSectionByLabel(std::string_view label) const {
    const auto section = getSection(label);
    return section ? section->getFrontShape() : nullptr;
}

Ref<Sprite> DisplayLetter::getFrontLayerByLabel(std::string_view label) const {
    const auto section = getSection(label);
    return section ? section->getFrontLayer() : nullptr;
}

Ref<PointGroup> DisplayLetter::makeSourcePointReferenceGroupFromSections() const {
    auto group = make<PointGroup>();
    for (const auto& section : _sections)
        group->addSet(section->getLabel(), section->skeleton.getSourcePoints());
    return group;
}

// Each axis is tested by itself, so points 0.09 apart on both axes match although they lie about
// 0.127 from each other.
bool DisplayLetter::pointsMatch(const PointSet& a, const PointSet& b, int indexA, int indexB) {
    constexpr double TOLERANCE = 0.1;
    const Point2d gap = a.getWrappedPoint(indexA) - b.getWrappedPoint(indexB);
    return std::abs(gap.x) < TOLERANCE && std::abs(gap.y) < TOLERANCE;
}

} // namespace quillory
