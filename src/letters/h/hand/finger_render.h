#pragma once

#include "display/shape.h"
#include "letters/h/hand/finger_model.h"

namespace quillory::letter_h {

/// A finger's skin, wrapped round its centre line. It is also that finger's touch target.
class FingerRender : public Shape {
public:
    FingerRender(Ref<FingerModel> model, int color);

    void render();

private:
    void drawBand(int band, int numBands);

    Ref<FingerModel> _model;
    int _color = 0;
    PointArray _drawPoints; ///< Up one side and down the other.
};

} // namespace quillory::letter_h
