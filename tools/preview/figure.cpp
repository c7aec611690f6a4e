/*
 * Finds drawings by name and makes figures of them, alone or as the stages of a morph. The form of
 * the name decides where the drawing comes from: a set of placements, a form of a letter, a form
 * of a menu letter, or a group of paths. A lookup that finds nothing passes a null up to a single
 * place, which throws with the name. A finished figure therefore has both a group and a hash of
 * registration points, and the rest of the preview uses them without a test.
 */
#include "preview/figure.h"

#include "data/data_manager.h"

#include <fmt/format.h>

namespace quillory::preview {
namespace {

constexpr std::string_view PLACES = "places.";
constexpr std::string_view FORM = "/form.";
constexpr std::string_view MENU_FORM = "/menu.";

/// A placement without a size is shown this large.
constexpr double SMALLEST_BOX = 20;

Ref<BezierPath> boxOf(const ObjPosData& placement) {
    // The smallest size applies before the scale, so a placement of width 0 at scale 2 becomes a
    // box 40 wide, with a half of 20.
    const Point2d half{std::max(placement.width, SMALLEST_BOX) * placement.scaleX / 2,
                       std::max(placement.height, SMALLEST_BOX) * placement.scaleY / 2};
    auto box = make<BezierPath>(BezierPathPoints(), true);
    // The corners follow one another round the box; in another order its sides would cross. Each
    // is turned about the centre before the position is added, so the box turns in place.
    for (const Point2d corner : {-half, scalePointY(half, -1), half, scalePointX(half, -1)})
        box->pushPoint(make<BezierPathPoint>(placement.toPoint() + rotatePoint(corner, placement.rote)));
    box->label = placement.label;
    return box;
}

Ref<BezierGroup> boxesOf(const Ref<ObjPosSet>& set) {
    if (!set) return nullptr;
    set->sortByDepth();
    auto group = make<BezierGroup>();
    for (const Ref<ObjPosData>& placement : set->getObjects())
        group->addPath(boxOf(*placement));
    return group;
}

Ref<BezierGroup> formOf(const Ref<LetterData>& letter, std::string_view name) {
    const Ref<BezierGroup> form = letter ? letter->getForm(name) : nullptr;
    // Figures are changed after this, by dropping paths and setting the weighting. The clone keeps
    // that away from the letter's own form.
    return form ? form->clone() : nullptr;
}

Ref<BezierGroup> groupNamed(std::string_view name) {
    if (name.starts_with(PLACES)) return boxesOf(DataManager::getObjPosSet(name.substr(PLACES.size())));
    // Position 1 means that exactly one character stands before the slash, and that is the
    // letter's key. "H/form.default" splits into "H" and "default".
    if (name.find(FORM) == 1)
        return formOf(DataManager::getLetterDataForKey(name.substr(0, 1)), name.substr(1 + FORM.size()));
    if (name.find(MENU_FORM) == 1)
        return formOf(DataManager::getMenuLetterDataForKey(name.substr(0, 1)),
                      name.substr(1 + MENU_FORM.size()));
    return DataManager::getBezierGroup(name);
}

// Paths are paired by label and must have equally many points, since a blend goes from point to
// point. The check runs over the paths of the first group.
bool areAlike(const BezierGroup& a, const BezierGroup& b) {
    return std::ranges::all_of(a.getPaths(), [&](const Ref<BezierPath>& path) {
        const Ref<BezierPath> partner = b.getPath(path->label);
        return partner && partner->getPoints().count() == path->getPoints().count();
    });
}

} // namespace

void Figure::keepPaths(const std::vector<std::string>& labels) {
    if (labels.empty()) return;
    group->getPaths().removeIf(
        [&](const Ref<BezierPath>& path) { return !std::ranges::count(labels, path->label); });
}

// Registration points count too, even outside the shapes, so that their marks find room in the
// cell.
Bounds Figure::bounds() const {
    Bounds bounds = group->getBounds();
    for (const Ref<Vector2d>& point : regPoints->getAllObjects())
        bounds.integratePoint(*point);
    return bounds;
}

Figure figureNamed(const std::string& name) {
    const Ref<BezierGroup> group = groupNamed(name);
    if (!group) throw std::runtime_error(fmt::format("there is no drawing \"{}\"", name));
    group->setDoWeighting(true);
    // Looked up by the full name, as the caller wrote it. An empty hash stands in where there are
    // no points.
    const Ref<VectorHash> regPoints = DataManager::getBezierRegistrationHash().getObject(name);
    return {name, group, regPoints ? regPoints : make<VectorHash>()};
}

std::vector<Figure> blendFigures(const Figure& from, const Figure& to, int steps, BlendStyle style) {
    if (!areAlike(*from.group, *to.group))
        throw std::runtime_error(fmt::format("{} is not like {}", from.caption, to.caption));
    std::vector<Figure> stages{from};
    // The ends are the given figures themselves, and only the stages between are computed. With 6
    // steps these are at 0.20, 0.40, 0.60 and 0.80; with 2 there are none. Each starts as a clone,
    // which the blend then fills, so neither end is changed.
    for (int i = 1; i < steps - 1; ++i) {
        const double t = ratio(i, steps - 1);
        stages.push_back({fmt::format("{:.2f}", t), from.group->clone(), make<VectorHash>()});
        BezierGroup::blendGroups(*from.group, *to.group, *stages.back().group, t, style);
    }
    stages.push_back(to);
    return stages;
}

} // namespace quillory::preview
