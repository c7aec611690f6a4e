/*
 * Draws an ostrich's leg and toes as round joints whose gaps are filled by curved bridges. A limb
 * keeps its circles beside a matching list of labels, both filled from a placement set, and finds
 * a circle by label. A toe blends between two such sets, while the leg places its own joints from
 * points in the side plane. Posing through arrange and setStepProg only stores coordinates;
 * customRender then locates the circles and draws the bridges that read them. The leg passes its
 * ankle circle to both toes, so the toes are drawn from within the leg's render.
 */
#include "letters/o/ostrich/ostrich_limb.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/display_short_cuts.h"
#include "display/sprite.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/three_dee_maths.h"
#include "timing/curves.h"

namespace quillory::letter_o {
namespace {

constexpr int FORM_COLOR = 0xCCCCCC;
/// A lifted foot curls its toe this far toward the step pose.
constexpr double TOE_CURL = 2.0 / 3.0;
// These are 7.5 and 37.5 degrees, applied in opposite directions, so the two toes stand 45 degrees
// apart.
constexpr double BIG_TOE_TURN = PI / 24;
constexpr double SMALL_TOE_TURN = 5 * PI / 24;

Ref<ObjPosSet> loadScaled(std::string_view name, double scale) {
    Ref<ObjPosSet> set = DataManager::getObjPosSet(name);
    set->scale(scale);
    return set;
}

Ref<ThreeDeeCircle> makeControl(const Ref<ThreeDeePoint>& anchor, double radius, double x, double z = 0) {
    auto circle = make<ThreeDeeCircle>(anchor, radius);
    circle->setCoords(x, 0, z);
    return circle;
}

// Works on a copy, so the caller's transform stays unturned for the parts drawn after it.
ThreeDeeTransform turnedAbout(const ThreeDeeTransform& transform, Rote3d rotation) {
    ThreeDeeTransform turned(transform);
    turned.insertRotation(rotation);
    return turned;
}

} // namespace

// The record's flat position becomes the limb's x and z, with the vertical sign flipped. A record
// 8 wide at (10, 20) gives radius 4 at x 10, z -20.
void OstrichLimb3d::placeForm(ThreeDeeCircle& form, std::string_view label, const ObjPosSet& set) const {
    const Ref<ObjPosData> record = set.getObject(label);
    form.setRadius(record->getActualWidth() / 2);
    form.setCoords(record->x, 0, -record->y);
}

// Appends to both lists, so a second call would add a second set of circles. A circle and its
// label share an index, and lookups go by label, so labels need to be unique.
void OstrichLimb3d::initForms(const ObjPosSet& set) {
    for (const Ref<ObjPosData>& record : set.getObjects()) {
        auto form = make<ThreeDeeCircle>(anchorPoint, 1);
        placeForm(*form, record->label, set);
        form->setColor(FORM_COLOR);
        addPart(form);
        _labels.push(record->label);
        // The move empties the local reference, so it has to come after every other use of it.
        _forms.push(std::move(form));
    }
}

// Gives the first circle with this label, or an empty reference when none matches. The callers
// here rely on the label being one that initForms has read.
const Ref<ThreeDeeCircle>& OstrichLimb3d::getForm(std::string_view label) const {
    for (int i = 0; i < _labels.count(); ++i)
        if (_labels[i] == label) return _forms[i];
    // The result is returned by reference, so the empty value has to outlive the call.
    static const Ref<ThreeDeeCircle> none;
    return none;
}

// Takes the circle off the display but leaves it in the list, so it is still moved and located
// with the others and a bridge can still steer by it.
void OstrichLimb3d::hideForm(std::string_view label) {
    removePart(*getForm(label));
}

// Each label is looked up again, so the set must hold every label that initForms saw.
void OstrichLimb3d::updateForms(const ObjPosSet& set) {
    for (int i = 0; i < _forms.count(); ++i)
        placeForm(*_forms[i], _labels[i], set);
}

void OstrichLimb3d::renderForms(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeCircle>& form : _forms) {
        form->customLocate(transform);
        form->customRender(transform);
    }
}

OstrichToe3d::OstrichToe3d(const Ref<ThreeDeePoint>& footPoint, double scale)
    : OstrichLimb3d(footPoint), _objPosSet(make<ObjPosSetBlended>(loadScaled("O_ostrichToe", scale),
                                                                  loadScaled("O_ostrichToeStep", scale))) {
    // The blend is set before the circles are read from it, so the toe starts in its resting pose.
    _objPosSet->setProg(0);
    initForms(*_objPosSet);
    for (const char* control : {"heel", "heelToBigToeKnob", "bigToeKnobToPoint", "pointToBigToeKnob"})
        hideForm(control);
}

void OstrichToe3d::setStepProg(double prog) {
    // An eased progress of 0.5 gives a blend of 1/3. The circles get new coordinates here and are
    // drawn there at the next render.
    _objPosSet->setProg(Curves::easeOut(prog) * TOE_CURL);
    updateForms(*_objPosSet);
}

Array<Ref<ThreeDeeCircle>> OstrichToe3d::getShadowSources() const {
    Array<Ref<ThreeDeeCircle>> sources;
    for (const char* label :
         {"heel", "heelToBigToeKnob", "bigToeKnob", "bigToeKnobToPoint", "pointToBigToeKnob", "bigToePoint"})
        sources.push(getForm(label));
    return sources;
}

void OstrichToe3d::customRender(const ThreeDeeTransform& transform, const ThreeDeeCircle& ankle) {
    // The circles go first because the bridges read them as placed for this frame. The bridges are
    // filled white, and the toe's colour comes from the tint that setColor puts on the whole part.
    renderForms(transform);
    Graphics& pen = graphics();
    pen.clear();
    pen.beginFill(0xFFFFFF);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(
        pen, ankle, *getForm("heel"), *getForm("heelToBigToeKnob"), *getForm("bigToeKnob"));
    pen.beginFill(0xFFFFFF);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(
        pen, *getForm("bigToeKnob"), *getForm("bigToeKnobToPoint"), *getForm("pointToBigToeKnob"),
        *getForm("bigToePoint"));
}

void OstrichToe3d::setColor(int color) {
    tintFully(*this, color);
}

// Members are initialised in the order the class declares them, so _footPoint has to stay declared
// before the two toes that are anchored to it.
OstrichLeg3dSimple::OstrichLeg3dSimple(const Ref<ThreeDeePoint>& anchor, int side)
    : OstrichLimb3d(anchor), _side(side), _drawLayer(make<Sprite>()),
      _thighOval(make<ThreeDeeCircle>(anchorPoint, 30)), _kneeCircle(make<ThreeDeeCircle>(anchorPoint, 18)),
      _ankleCircle(make<ThreeDeeCircle>(anchorPoint, 12)), _footPoint(make<ThreeDeePoint>(anchorPoint)),
      _bigToe(make<OstrichToe3d>(_footPoint, 1.0)), _smallToe(make<OstrichToe3d>(_footPoint, 0.9)) {
    _thighOval->setDepthPoint(depthPoint);
    // Each control circle hangs on its joint's own point and lies along x, ahead of the joint or
    // behind it. The render turns that x axis along the thigh or the shin, so the controls follow
    // the bones without being placed again.
    _thighProjectionCircle = makeControl(_thighOval->anchorPoint, 40, 74);
    _kneeToThighProjectionCircle = makeControl(_kneeCircle->anchorPoint, 16, -35, 15);
    _kneeToAnkleProjectionCircle = makeControl(_kneeCircle->anchorPoint, 10, 60);
    _ankleToKneeProjectionCircle = makeControl(_ankleCircle->anchorPoint, 4, -60);

    _drawLayer->addChild(_kneeCircle);
    _drawLayer->addChild(_ankleCircle);
    // With side 1 the small toe goes behind the joints and the big toe in front; with -1 they
    // swap.
    const Ref<OstrichToe3d>& backToe = side == 1 ? _smallToe : _bigToe;
    const Ref<OstrichToe3d>& frontToe = side == 1 ? _bigToe : _smallToe;
    addBgClip(backToe);
    addBgClip(_drawLayer);
    addBgClip(frontToe);
    tintFully(*backToe, 0xCCCCCC);
}

// The points' y becomes the limb's z, and the sideways y stays 0. The two bone directions are kept
// because the control circles are turned by them at render time.
void OstrichLeg3dSimple::arrange(Point2d hip, Point2d knee, Point2d ankle, Point2d foot) {
    _thighDir = angleBetweenPoints(knee, hip);
    const Point2d thigh = hip + polarToPoint(_thighExt, _thighDir);
    _thighOval->setCoords(thigh.x, 0, thigh.y);
    _kneeDir = angleBetweenPoints(ankle, knee);
    _kneeCircle->setCoords(knee.x, 0, knee.y);
    _ankleCircle->setCoords(ankle.x, 0, ankle.y);
    _footPoint->setCoords(foot.x, 0, foot.y);
}

void OstrichLeg3dSimple::setStepProg(double prog) {
    _bigToe->setStepProg(prog);
    _smallToe->setStepProg(prog);
}

void OstrichLeg3dSimple::setColors(int fill, int bigToeColor, int smallToeColor) {
    _fillColor = fill;
    for (const Ref<ThreeDeeCircle>& joint : {_thighOval, _kneeCircle, _ankleCircle})
        joint->setColor(fill);
    _bigToe->setColor(bigToeColor);
    _smallToe->setColor(smallToeColor);
}

Array<Ref<ThreeDeeCircle>> OstrichLeg3dSimple::getShadowSources() const {
    Array<Ref<ThreeDeeCircle>> sources = _bigToe->getShadowSources();
    for (const Ref<ThreeDeeCircle>& source : _smallToe->getShadowSources())
        sources.push(source);
    sources.push(_ankleCircle);
    return sources;
}

void OstrichLeg3dSimple::customRender(const ThreeDeeTransform& transform) {
    // The joints and the foot point are located before anything anchored to them: the control
    // circles below, and then the toes.
    for (const Ref<ThreeDeeCircle>& joint : {_thighOval, _kneeCircle, _ankleCircle}) {
        joint->customLocate(transform);
        joint->customRender(transform);
    }
    _footPoint->customLocate(transform);

    const ThreeDeeTransform alongThigh = turnedAbout(transform, rote3dAboutY(_thighDir));
    for (const Ref<ThreeDeeCircle>& control : {_thighProjectionCircle, _kneeToThighProjectionCircle}) {
        control->customLocate(alongThigh);
        control->customRender(alongThigh);
    }
    const ThreeDeeTransform alongShin = turnedAbout(transform, rote3dAboutY(_kneeDir));
    for (const Ref<ThreeDeeCircle>& control : {_kneeToAnkleProjectionCircle, _ankleToKneeProjectionCircle}) {
        control->customLocate(alongShin);
        control->customRender(alongShin);
    }

    // Each toe is located with the plain transform, which keeps it at the foot, and only its
    // circles are rendered with the turn. Multiplying by _side mirrors the splay between the two
    // legs.
    _bigToe->customLocate(transform);
    _bigToe->customRender(turnedAbout(transform, rote3dAboutZ(-_side * BIG_TOE_TURN)), *_ankleCircle);
    _smallToe->customLocate(transform);
    _smallToe->customRender(turnedAbout(transform, rote3dAboutZ(_side * SMALL_TOE_TURN)), *_ankleCircle);

    Graphics& pen = _drawLayer->graphics();
    // The layer is cleared and redrawn each frame, after all eight circles and controls that shape
    // the two bridges have been located.
    pen.clear();
    pen.beginFill(_fillColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(pen, *_thighOval, *_thighProjectionCircle,
                                                         *_kneeToThighProjectionCircle, *_kneeCircle);
    pen.beginFill(_fillColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(pen, *_kneeCircle, *_kneeToAnkleProjectionCircle,
                                                         *_ankleToKneeProjectionCircle, *_ankleCircle);
}

} // namespace quillory::letter_o
