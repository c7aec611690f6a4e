/*
 * Draws a horn blended from two drawings and lets a touch blow it. configForms() makes the blended
 * group and seven shapes linked to its paths. On each frame updateRender() sets the blend from the
 * marcher's phase, lets a blowing horn reshape its bell, and then redraws the shapes and puts them
 * on the stem. onTouch() only fires the sound and sets the blowing flag; swellTheBell() clears it
 * once the bell is back to its size.
 */
#include "letters/p/parade/parade_horn.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_p {

namespace {

/// The bell swells only while at least this much of the tune is left.
constexpr double SWELL_TIME_LEFT = 0.25;

/// Scales the points about a centre.
void scaleAbout(BezierPath& path, std::initializer_list<int> indices, Point2d centre, double factor) {
    for (const int index : indices) {
        BezierPathPoint& point = *path.getPoint(index);
        // A point at 20 with the centre at 10 and a factor of 1.2 goes to 22. The handles are
        // offsets from their point, so they are scaled without the centre. The caller must rebuild
        // the path afterwards.
        point.fromPoint(centre + (point.toPoint() - centre) * factor);
        for (int handle = 0; handle < 2; ++handle) {
            Vector2d& vector = point.getHandle(handle);
            vector.setCoords(vector.x * factor, vector.y * factor);
        }
    }
}

} // namespace

void ParadeHorn::configForms(ParadeMember&, double s, const Palette& palette) {
    const Ref<BezierGroup> a = DataManager::getWeightedBezierGroup("P_paradeHornA");
    const Ref<BezierGroup> b = DataManager::getWeightedBezierGroup("P_paradeHornB");
    if (SystemConfig::iPadEquivalentAtLeast(6)) {
        a->roundDistroToScale(2);
        b->roundDistroToScale(2);
    }
    a->matchDistroData(*b);
    _renderGroup = make<BezierGroupBlended>(a, b);
    for (const auto& group : _renderGroup->getGroups()) {
        // Shifted before it is scaled, so the offset grows with the horn: -80 ends up as -128 * s.
        group->shiftPoints(-80, 50);
        group->scalePoints(1.6 * s);
    }
    _renderGroup->setProg(0);
    const int outer = palette.getColor("outer");
    const auto top = addForm("top", outer, true);
    const auto opening = addForm("opening", palette.getColor("inner"), true, 10 * s, palette.getColor("rim"));
    const auto back = addForm("back", outer, false);
    const auto bottom = addForm("bottom", outer, true);
    const auto mid = addForm("mid", outer, false);
    const auto shine = addForm("shine", palette.getColor("shine"), true);
    const auto shineB = addForm("shineB", palette.getColor("shine"), true);
    // Only these two count as a right touch, but all seven have to be redrawn and moved on each
    // frame.
    _hornHitForms = {top, opening};
    _renderForms = {back, bottom, mid, top, opening, shine, shineB};
}

Ref<BezierLinkedShape> ParadeHorn::addForm(std::string_view path, int color, bool inFront, double lineWidth,
                                           int lineColor) {
    auto form = make<BezierLinkedShape>(_renderGroup->getPath(path), color, lineWidth, lineColor);
    if (inFront)
        member().addFgClip(form);
    else
        member().addBgClip(form);
    return form;
}

/// Right or wrong is judged in the parade's own space, in which the touch came: the marcher's drag and view
/// shift do not move the horn's test.
void ParadeHorn::onTouch(Point2d at) {
    // A touch during a blow is ignored, so the sound is not fired again until the bell has closed.
    if (_hornIsBlowing) return;
    const Point2d onStage = container().localToGlobal(at);
    const bool right = std::ranges::any_of(
        _hornHitForms, [&](const auto& form) { return form->hitTestPoint(onStage.x, onStage.y, true); });
    _blowSound = fireSoundAtVolume(right ? "parade.horn.right" : "parade.horn.wrong", 1).first();
    _hornIsBlowing = true;
    _blowOsc = 0;
}

void ParadeHorn::updateRender() {
    // Twice the phase is the c of the marcher's step(), so the horn follows the walk shape, which
    // uses c - 0.05, by a further 0.05.
    _renderGroup->setProg(1 - curveScurve(2 * member().getCycleOscVal() - 0.1));
    // The swell comes after the blend is set and before the redraw, so that it works on this
    // frame's shape and is seen in the same frame.
    if (_hornIsBlowing) swellTheBell();
    const PointAnglePair at = member().getAttachPointAtFrac(false, 0.125);
    for (const auto& form : _renderForms) {
        form->redraw();
        form->setPosition(at.pt);
        form->setRadRote(at.ang - HALF_PI);
    }
}

/// The bell grows to 1.2 times its size and flutters while the tune plays, and shrinks back in its last
/// quarter second; the top edge stays joined to it.
void ParadeHorn::swellTheBell() {
    const bool sounding = _blowSound.getTimeLeft() >= SWELL_TIME_LEFT;
    // The bell opens fully in 10 frames and takes 20 to close. A sound with less than the limit
    // left on the first frame keeps the counter at 0, and the blow ends at once.
    _hornBlowCounter.currVal =
        std::clamp(_hornBlowCounter.currVal + (sounding ? 1 : -0.5), 0.0, SWELL_LENGTH);
    if (_hornBlowCounter.currVal == 0) {
        _hornIsBlowing = false;
        return;
    }
    _blowOsc += 0.1;
    const double swell = curveEaseOut(curveScurve(_hornBlowCounter.getProg()));
    // At full swell the factor flutters between 1.2 and 1.25.
    const double factor = 1 + swell * (0.2 + 0.05 * curveScurve(_blowOsc));
    BezierPath& opening = *_renderGroup->getPath("opening");
    Point2d centre{};
    for (int i = 0; i < opening.numPoints(); ++i)
        centre += opening.getPoint(i)->toPoint();
    // The centre is the mean of the points and is fixed before the first one moves, so that they
    // all scale about the same place.
    centre = centre * (1.0 / opening.numPoints());
    for (int i = 0; i < opening.numPoints(); ++i)
        scaleAbout(opening, {i}, centre, factor);
    opening.rebuild();
    BezierPath& top = *_renderGroup->getPath("top");
    // These two points take the bell's centre and factor, not the top's own, so they move just as
    // the bell does.
    scaleAbout(top, {0, 4}, centre, factor);
    top.rebuild();
}

} // namespace quillory::letter_p
