#pragma once

#include "geometry/pairs.h"
#include "runtime/array.h"

namespace quillory::letter_k {

/// One loose piece in the kaleidoscope's round chamber, whose centre is the origin.
struct KaleidoElement {
    static constexpr double CHAMBER_RADIUS = 180;

    KaleidoElement(Point2d place, FloatPair pulseRadii) : pos(place), r(pulseRadii.a), radii(pulseRadii) {}

    /// It keeps `viscosity` of its own velocity, and takes the rest from the chamber's spin. It swells and
    /// shrinks once for each unit of `pulse`.
    void step(double spinVel, Point2d gravity, double viscosity, double pulse);
    void mergeRoteVel(double other) { roteVel = (roteVel + other) / 2; }

    Point2d pos;
    Point2d vel;
    double rote = 0;
    double roteVel = 0;
    double r = 0;
    FloatPair radii;

private:
    void rollAlongWall();
};

/// Pieces that jostle each other and pulse in turn. Those of other layers pass through them.
class KaleidoLayer {
public:
    KaleidoLayer(double viscosity, double pulseRate) : _viscosity(viscosity), _pulseRate(pulseRate) {}

    /// `tilt` runs from 0 for a device lying flat to 1 for an upright one.
    void setGrav(double tilt, double angle);
    void step(double spinVel);

    Array<KaleidoElement> elements;

private:
    double _viscosity = 1;
    double _pulseRate = 0;
    double _pulse = 0;
    Point2d _gravity;
};

} // namespace quillory::letter_k
