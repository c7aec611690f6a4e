#pragma once

#include "geometry/point_array.h"
#include "timing/delayed_counter.h"

namespace quillory {

class Graphics;

/// A colour that drifts round and round a list.
class GlowColorHandler {
public:
    explicit GlowColorHandler(IntArray colors);

    /// Pale blue, pink and yellow.
    static GlowColorHandler makeDefault();

    void step(double amount) { _glowOsc += 0.001 * amount; }
    void setOsc(double osc) { _glowOsc = osc; }
    int getColor() const;

private:
    IntArray _glowColors;
    double _glowOsc = 0;
};

/// A slowly turning five-pointed star in shifting pastels: a pentagon with a petal on each side.
class GlowingStar {
public:
    GlowingStar(double scale, int pointsPerSide);

    /// Applied after the turn, in this order.
    void configShiftAndScale(Point2d shift, double scale);

    /// Bulges the pentagon's sides toward its circle.
    void setBaseSwell(double swell);

    /// How much of the glow is left once it has faded.
    void setFinalFade(double fade) { _finalFade = fade; }
    void reset();
    void stepColorsAndMotion();

    /// The colour is the one that shows as the glow fades.
    void renderToGraphics(Graphics& graphics, int color) const;
    void drawPetals(Graphics& graphics, int color, double alpha) const;

private:
    static constexpr int NUM_PETALS = 5;
    static constexpr double FADE_DELAY = 30;
    static constexpr double FADE_LENGTH = 120;

    Point2d place(Point2d point) const { return (rotatePoint(point, _totalRote) + _shiftCoords) * _shiftScl; }

    double _centerRad = 0;
    double _petalRad = 0;
    int _pointsPerSide = 1;
    PointArray _centerPoints;
    Point2d _shiftCoords;
    double _shiftScl = 1;
    double _totalRote = 0;
    double _finalFade = 0;
    GlowColorHandler _glowHandler = GlowColorHandler::makeDefault();
    DelayedCounter _fadeCounter{FADE_DELAY, FADE_LENGTH};
};

} // namespace quillory
