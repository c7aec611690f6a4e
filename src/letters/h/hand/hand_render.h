#pragma once

#include "letters/h/hand/finger_render.h"
#include "letters/h/hand/hand_model.h"
#include "letters/h/hand/hand_stitch_set.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_h {

/// The hand as it is seen: palm, wrist and fingers in one colour, with rows of stitches on top.
class HandRender : public Sprite {
public:
    HandRender(Ref<HandModel> model, const BezierGroup& drawing, double scale, const Palette& palette);

    void update();

    /// Shows or hides the wrist, with its stitches.
    void drawWrist(bool draw);
    void setStitchesFade(double alpha);

private:
    void renderPalm();
    void renderWrist();

    Ref<HandModel> _model;
    double _scale = 1;
    int _color = 0;
    Ref<Shape> _palm = addChild(make<Shape>());
    Ref<Shape> _wrist = addChild(make<Shape>());
    Ref<BezierPath> _wristOutline = BezierPath::makeWithNumPoints(4);
    Array<Ref<FingerRender>> _fingerRenders;
    Array<Ref<HandStitchSet>> _stitchSets; ///< The last is the wrist's.
    bool _drawWrist = false;
};

} // namespace quillory::letter_h
