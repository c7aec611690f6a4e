#pragma once

#include "timing/curve_handler.h"

namespace quillory::letter_k {

/// The spout's radius along its length: it tapers from the body, and its last tenth can flare.
class CurveHandlerSpoutWidth : public CurveHandler {
public:
    explicit CurveHandlerSpoutWidth(double scale) : _scale(scale) {}

    void update(double outroProg, double tipFlare) {
        _baseRadius = BASE_RADIUS * (1 - outroProg);
        _tipFlare = tipFlare;
    }

    double getVal(double along) const override {
        const double tipRadius = TIP_RADIUS + _tipFlare * curveEaseIn(std::max(10 * along - 9, 0.0));
        return _scale * blendNumbers(_baseRadius, tipRadius, curveEaseOut(along));
    }

private:
    static constexpr double BASE_RADIUS = 64;
    static constexpr double TIP_RADIUS = 20;

    double _scale = 1;
    double _baseRadius = BASE_RADIUS;
    double _tipFlare = 0;
};

/// The handle is equally thick all along.
class CurveHandlerHandleWidth : public CurveHandler {
public:
    explicit CurveHandlerHandleWidth(double scale) : _radius(RADIUS * scale) {}
    double getVal(double) const override { return _radius; }

private:
    static constexpr double RADIUS = 9;

    double _radius = 0;
};

} // namespace quillory::letter_k
