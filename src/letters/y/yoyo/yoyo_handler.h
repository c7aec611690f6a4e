#pragma once

#include "letters/y/yoyo/yoyo_model.h"
#include "letters/y/yoyo/yoyo_render.h"
#include "motion/springs/simple_oscillator.h"
#include "threedee/input/plane_translators.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_y {

/// Ties the yo-yo round the young letter's stem and lets a finger throw it. Pressing the letter curls its
/// arms up and jerks the string; a yo-yo that hangs hard on the string pulls them down.
class YoYoHandler : public ThreeDeePart {
public:
    using LetterHitTest = Invoker<bool(double x, double y, bool shapeFlag)>;

    /// The two fractions are of the stem's outline: where the string's top lies, and where it is tied round.
    YoYoHandler(const Ref<ThreeDeePoint>& anchor, const BezierPath& stem, double thickness, double topTieFrac,
                double bottomTieFrac, const Palette& palette, LetterHitTest letterHitTest);

    void step(bool letterPressed);

    /// Ties the string again to the stem as it is drawn now.
    void onFormUpdate(const BezierPath& stem);
    double getCurlProg() const { return _curlOsc.getPos(); }
    void setIntroProg(double prog);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<Shape>& stringLayerMid() const { return _stringLayerMid; }
    const Ref<Shape>& stringLayerAft() const { return _stringLayerAft; }

private:
    static constexpr double GRAB_RADIUS = 150;
    static constexpr double GRAB_RADIUS_ON_LETTER = 60;

    /// The string's top, in the model's plane.
    PointAnglePair getBasePosAng(const BezierPath& stem) const;
    bool customHitTest(double x, double y, bool shapeFlag) const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void followFinger();
    double stepCurl(bool letterPressed);
    void renderString();

    double _scl = 1;
    double _attachFracBtm = 0;
    double _attachFracTop = 0;
    ProgCounter _curlCounter{5};
    SimpleOscillator _curlOsc{0, 0, 0.95, 0.15};
    YoYoModel _model;
    Ref<YoYoRender> _render;
    /// Behind the stem, then in front of it.
    std::array<Ref<ThreeDeePoint>, 2> _stringPointsTop;
    std::array<Ref<ThreeDeePoint>, 2> _stringPointsBtm;
    Ref<Shape> _stringLayer = make<Shape>();
    Ref<Shape> _stringLayerMid = make<Shape>();
    Ref<Shape> _stringLayerAft = make<Shape>();
    double _introProg = 0;
    int _stringColorLight = 0;
    int _stringColorDark = 0;
    Ref<TouchHandler> _touchHandler;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    LetterHitTest _letterHitTest;
};

} // namespace quillory::letter_y
