// How the letter is hit, and how its face gives under a finger.

#include "letters/framework/letter/display_letter.h"

#include "runtime/settings.h"
#include "timing/curves.h"
#include "touch/touch_tracker.h"

namespace quillory {
namespace {

// Six steps of PRESS_RATE cover this length. Fading from 3, a count is down to 0.03 after nine
// steps of RELAX_RATE and is dropped on the tenth.
constexpr double DENT_LENGTH = 3;
constexpr double PRESS_RATE = 0.5;
constexpr double RELAX_RATE = -0.33;

} // namespace

bool DisplayLetter::hitTestPoint(double x, double y, bool shapeFlag) const {
    return visible() && std::ranges::any_of(_sections, [=](const auto& section) {
               return section->hitTestPoint(x, y, shapeFlag);
           });
}

// Only front shapes are asked, so a point over nothing but a side strip does not count.
bool DisplayLetter::touchesFront(double x, double y, bool shapeFlag) const {
    return std::ranges::any_of(_sections, [=](const auto& section) {
        return section->getFrontShape()->hitTestPoint(x, y, shapeFlag);
    });
}

// A label without a front section gives false.
bool DisplayLetter::touchesFrontPiece(std::string_view label, double x, double y, bool shapeFlag) const {
    const auto face = getFrontSectionByLabel(label);
    return face && face->hitTestPoint(x, y, shapeFlag);
}

bool DisplayLetter::checkFrontSectionsHit(double x, double y, const Labels& labels) const {
    return std::ranges::any_of(
        labels, [&](const std::string& label) { return touchesFrontPiece(label, x, y, true); });
}

TouchInterface DisplayLetter::getTouchInterface() {
    return {bind(&DisplayLetter::hitTestPoint), TouchDepthHandler::displayDepth, *this};
}

TouchInterface DisplayLetter::getFaceTouchInterface() {
    return {bind(&DisplayLetter::hitTestFace), TouchDepthHandler::displayDepth, *fgLayer};
}

// Collects the front and side shapes of the named sections as they are at the time of the call;
// back shapes are left out and unknown labels are skipped. If depthLabel finds no front section,
// fgLayer supplies the depth.
TouchInterface DisplayLetter::getMultiSectionTouchInterface(const Labels& labels,
                                                            std::string_view depthLabel) {
    TouchInterface::DisplayObjects shapes;
    for (const std::string& label : labels) {
        const auto section = getSection(label);
        if (!section) continue;
        shapes.push(section->getFrontShape());
        for (const auto& side : section->getSides())
            shapes.push(side);
    }
    const Ref<DisplayObject> depthFace = getFrontSectionByLabel(depthLabel);
    return TouchInterface::fromDisplayObjectSet(std::move(shapes), depthFace ? *depthFace : *fgLayer);
}

void DisplayLetter::addTouch(const Ref<TouchTracker>& tracker) {
    if (!_doTouchSmush) return;
    // _touches and _touchAges run in parallel, so they must grow and shrink together at the same
    // index.
    _touches.push(tracker);
    _touchAges.push(ProgCounter(DENT_LENGTH));
}

void DisplayLetter::removeTouch(const Ref<TouchTracker>& tracker) {
    const int index = _touches.indexOf(tracker);
    if (index < 0) return;
    // The coordinates are copied because the dent stays where the finger left. The age goes along,
    // so a dent released at count 1.5 fades from 1.5 and not from the full 3.
    _fadingTouches.push({tracker->getCoords(), _touchAges[index]});
    _touches.remove(index);
    _touchAges.remove(index);
}

void DisplayLetter::disableTouches(bool clearFading) {
    // With the flag off, addTouch takes no new fingers. Those still down are released as fading
    // dents, which go on relaxing unless clearFading drops them too.
    _doTouchSmush = false;
    while (!_touches.isEmpty())
        removeTouch(_touches.last());
    if (clearFading) _fadingTouches.clear();
}

void DisplayLetter::stepTouchImpressions() {
    if (!AlphabetSettings::DO_SMUSH) return;
    // Last frame's dents must be smoothed out before new ones are pressed, or they would add up
    // from frame to frame. A section that had dents is flagged even if no touch remains, so its
    // flat face gets drawn.
    for (const auto& section : _sections)
        if (section->visible() && section->preTouch(_thickness)) flagForRedraw(*section);

    for (int i = 0; i < _touches.count(); ++i) {
        _touchAges[i].step(PRESS_RATE);
        dentAt(_touches[i]->getCoords(), Curves::easeOut(_touchAges[i].getProg()));
    }

    // Runs backwards because removing an entry shifts those after it; a forward loop would skip
    // the next one.
    for (int i = _fadingTouches.count() - 1; i >= 0; --i) {
        FadingTouch& touch = _fadingTouches[i];
        touch.age.step(RELAX_RATE);
        if (touch.age.getCount() > 0)
            dentAt(touch.place, Curves::scurve(touch.age.getProg()));
        else
            _fadingTouches.remove(i);
    }
}

void DisplayLetter::dentAt(Point2d place, double depth) {
    // Only the size is divided by the zoom: full depth at zoom 2 gives a factor of 0.5, while the
    // shade still uses depth 1.
    for (const auto& section : _sections)
        if (section->visible() && section->stepTouch(place, depth, depth / _zoom, _thickness))
            flagForRedraw(*section);
}

} // namespace quillory
