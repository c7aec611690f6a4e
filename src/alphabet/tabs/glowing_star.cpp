/*
 * Draws a turning star whose colour drifts and then fades toward a given one. setBaseSwell works
 * out the pentagon's outline once, unturned, and stepColorsAndMotion advances the glow, the turn
 * and the fade. Rendering then turns, shifts and scales the stored points without changing them,
 * so the petals and the pentagon share their corners.
 */
#include "alphabet/tabs/glowing_star.h"

#include "display/color_tools.h"
#include "display/graphics.h"

namespace quillory {
namespace {

constexpr double SIDE_ANGLE = TWO_PI / 5;
// In radians per step, so a full turn takes about 6283 steps.
constexpr double TURN_RATE = 0.001;

} // namespace

GlowColorHandler::GlowColorHandler(IntArray colors) : _glowColors(std::move(colors)) {
    // Repeating the first colour at the end lets the cycle wrap from 1 to 0 without a jump.
    _glowColors.push(_glowColors.first());
}

GlowColorHandler GlowColorHandler::makeDefault() {
    return GlowColorHandler({0x99FFFF, 0xDDFFFF, 0xFFCCFF, 0xFFEEFF, 0xFFFF99, 0xFFFFEE});
}

int GlowColorHandler::getColor() const {
    return ColorTools::blendSpectrumHSB(_glowColors, std::fmod(_glowOsc, 1));
}

GlowingStar::GlowingStar(double scale, int pointsPerSide)
    : _centerRad(65 * scale), _petalRad(125 * scale), _pointsPerSide(pointsPerSide) {
    setBaseSwell(1);
}

void GlowingStar::configShiftAndScale(Point2d shift, double scale) {
    _shiftCoords = shift;
    _shiftScl = scale;
}

void GlowingStar::setBaseSwell(double swell) {
    const double apothem = _centerRad * std::cos(SIDE_ANGLE / 2);
    for (int i = 0; i < NUM_PETALS * _pointsPerSide; ++i) {
        const double along = ratio(i % _pointsPerSide, _pointsPerSide);
        // The distance to a straight side: _centerRad at a corner and the apothem halfway along.
        const double straight = apothem / std::cos((along - 0.5) * SIDE_ANGLE);
        // Zero at the corners, largest halfway. With a radius of 65 the gap to the circle there is
        // about 12.4, so a swell of 1 adds about 4.1 and a swell of 3 reaches the circle.
        const double bulge = swell / 3 * std::cbrt(1 - std::abs(2 * along - 1)) * (_centerRad - apothem);
        _centerPoints.set(i, polarToPoint(straight + bulge, ratio(i, _pointsPerSide) * SIDE_ANGLE));
    }
}

void GlowingStar::reset() {
    // The turn and the glow carry on from where they were.
    _fadeCounter.reset();
}

void GlowingStar::stepColorsAndMotion() {
    _glowHandler.step(1);
    _totalRote += TURN_RATE;
    _fadeCounter.step();
}

void GlowingStar::renderToGraphics(Graphics& graphics, int color) const {
    // The glow's weight goes from 1 to _finalFade as the fade runs.
    const int glowing =
        blendColors(color, _glowHandler.getColor(), blendNumbers(1, _finalFade, _fadeCounter.getProg()));
    graphics.clearAndFill(glowing);
    for (const Point2d point : _centerPoints)
        graphics.lineTo(place(point));
    drawPetals(graphics, glowing, 1);
}

void GlowingStar::drawPetals(Graphics& graphics, int color, double alpha) const {
    for (int i = 0; i < NUM_PETALS; ++i) {
        graphics.beginFill(color, alpha);
        // Corners sit at multiples of _pointsPerSide. The remainder brings the fifth petal back to
        // point 0.
        graphics.tracePolygon({place(_centerPoints[i * _pointsPerSide]),
                               place(polarToPoint(_petalRad, (i + 0.5) * SIDE_ANGLE)),
                               place(_centerPoints[(i + 1) % NUM_PETALS * _pointsPerSide])});
    }
    graphics.endFill();
}

} // namespace quillory
