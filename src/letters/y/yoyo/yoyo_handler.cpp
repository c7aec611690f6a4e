#include "letters/y/yoyo/yoyo_handler.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"

namespace quillory::letter_y {
namespace {

constexpr double STRING_THICKNESS = 2;

/// At rest the arms are a little curled down; a press curls them right up.
constexpr double CURL_REST = 0.15;
constexpr double CURL_PRESSED = 1;
constexpr double CURL_NEUTRAL = 0.5;

/// A yo-yo stretching its string this far pulls the arms down as far as it can.
constexpr double TUG_PER_STRETCH = 0.01;
constexpr double TUG_CURL = 0.15;

constexpr double FINGER_CLOSE_IN = 0.9;

PointAnglePair inModelPlane(PointAnglePair onOutline) {
    onOutline.pt.y = -onOutline.pt.y;
    return onOutline;
}

} // namespace

YoYoHandler::YoYoHandler(const Ref<ThreeDeePoint>& anchor, const BezierPath& stem, double thickness,
                         double topTieFrac, double bottomTieFrac, const Palette& palette,
                         LetterHitTest letterHitTest)
    : ThreeDeePart(anchor), _scl(SystemConfig::isPhoneOrPod ? 1.25 : 1), _attachFracBtm(bottomTieFrac),
      _attachFracTop(topTieFrac), _model(getBasePosAng(stem).pt),
      _stringColorLight(palette.getColor("string.light")), _stringColorDark(palette.getColor("string.dark")),
      _letterHitTest(std::move(letterHitTest)) {
    _curlOsc.setPos(CURL_NEUTRAL, false);
    _render = make<YoYoRender>(anchorPoint, _model, _scl, STRING_THICKNESS, palette);
    _render->setAY(-1 - thickness / 2);

    const double halfDepth = thickness / 2 + 1;
    for (auto* pair : {&_stringPointsTop, &_stringPointsBtm}) {
        (*pair)[0] = make<ThreeDeePoint>(anchorPoint, 0, halfDepth, 0);
        (*pair)[1] = make<ThreeDeePoint>(anchorPoint, 0, -halfDepth, 0);
    }
    addFgClip(_stringLayer);
    addFgClip(_render);

    _touchHandler = make<TouchHandler>(
        *this, TouchInterface(bind(&YoYoHandler::customHitTest), TouchDepthHandler::maxDepth),
        bind(&YoYoHandler::onTouch), TouchHandler::Callback(), "yoyo");
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(anchorPoint);
    _touchHandler->setTranslator(_touchTranslator);
}

PointAnglePair YoYoHandler::getBasePosAng(const BezierPath& stem) const {
    return inModelPlane(stem.getRawPointAndAngleAtFrac(_attachFracBtm));
}

void YoYoHandler::setIntroProg(double prog) {
    _introProg = prog;
    _render->setScale(prog);
}

/// Near the letter the yo-yo gives way, so that the letter itself can still be pressed.
bool YoYoHandler::customHitTest(double x, double y, bool shapeFlag) const {
    const double radius = _scl * (_letterHitTest(x, y, shapeFlag) ? GRAB_RADIUS_ON_LETTER : GRAB_RADIUS);
    const Point2d offset = Point2d{x, y} - _render->getScreenCoords();
    if (std::abs(offset.x) >= radius || std::abs(offset.y) >= radius) return false;
    return pointLength(offset) < radius;
}

/// The yo-yo does not jump to the finger, but closes in on it.
void YoYoHandler::onTouch(const Ref<TouchTracker>& tracker) {
    tracker->setOffsetPoint(_model.getHeadPos() - tracker->getCoords());
}

void YoYoHandler::step(bool letterPressed) {
    followFinger();
    const double tug = stepCurl(letterPressed);
    _curlOsc.setTarget(blendNumbers(
        CURL_NEUTRAL, _curlCounter.getProg() * (CURL_PRESSED - CURL_REST) + CURL_REST - tug, _introProg));
    _curlOsc.step();
    _model.step();
}

void YoYoHandler::followFinger() {
    if (!_touchHandler->isEngaged()) return;
    const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
    tracker->decayOffset(FINGER_CLOSE_IN);
    _model.dragHeadPos(tracker->getCoords());
}

/// Answers how far a hanging yo-yo pulls the arms down.
double YoYoHandler::stepCurl(bool letterPressed) {
    if (letterPressed) {
        if (!_curlCounter.isComplete()) sustainSoundOnChannel("yoyo.tug", 0, 1);
        _curlCounter.step(1);
        return 0;
    }
    if (_curlCounter.getCount() > 0) sustainSoundOnChannel("yoyo.tug", 0, 0.3);
    _curlCounter.step(-1);
    return clampToUnit(_model.getResidualTugForce() * TUG_PER_STRETCH) * -TUG_CURL *
           std::sin(_model.getResidualTugAngle());
}

/// Each pair of tie points sits a unit off the outline, one behind the stem and one in front.
void YoYoHandler::onFormUpdate(const BezierPath& stem) {
    const PointAnglePair top = getBasePosAng(stem);
    _model.setBasePos(top);
    const PointAnglePair upper = stem.getRawPointAndAngleAtFrac(_attachFracTop);
    for (const auto& point : _stringPointsBtm) {
        point->x = top.pt.x + std::sin(top.ang);
        point->z = top.pt.y + std::cos(top.ang);
    }
    for (const auto& point : _stringPointsTop) {
        point->x = upper.pt.x + std::sin(upper.ang);
        point->z = -upper.pt.y + std::cos(upper.ang);
    }
}

void YoYoHandler::customRender(const ThreeDeeTransform& transform) {
    _touchTranslator->updateTransform(transform);
    _render->locateAndRender(transform);
    for (const auto* pair : {&_stringPointsTop, &_stringPointsBtm})
        for (const auto& point : *pair)
            point->customLocate(transform);
    renderString();
}

/// Across the front of the stem in the light colour; through it and across its back in the dark one.
void YoYoHandler::renderString() {
    const double width = 2 * anchorPoint->depth();
    const auto line = [&](Shape& layer, int color, const ThreeDeePoint& from, const ThreeDeePoint& to) {
        Graphics& graphics = layer.graphics();
        graphics.lineStyle(width, color, _introProg);
        graphics.moveTo(from.vPoint());
        graphics.lineTo(to.vPoint());
    };
    for (Shape* layer : {_stringLayerMid.get(), _stringLayer.get(), _stringLayerAft.get()})
        layer->graphics().clear();
    line(*_stringLayerMid, _stringColorDark, *_stringPointsBtm[0], *_stringPointsBtm[1]);
    line(*_stringLayerMid, _stringColorDark, *_stringPointsTop[0], *_stringPointsTop[1]);
    line(*_stringLayer, _stringColorLight, *_stringPointsBtm[1], *_stringPointsTop[1]);
    line(*_stringLayerAft, _stringColorDark, *_stringPointsBtm[0], *_stringPointsTop[0]);
}

} // namespace quillory::letter_y
