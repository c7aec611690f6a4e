#pragma once

#include "runtime/numbers.h"

namespace quillory::letter_i {

/// A floating body, moving up and down. Heights are measured upward from the water line.
class BobModel {
public:
    struct Body {
        double top = 0; ///< From the body's position, as is the bottom.
        double bottom = 0;
        double gravity = 0;
        double buoyancy = 0; ///< The lift when it is wholly under water.
        double airDrag = 1;
        double waterDrag = 1;
    };

    BobModel(double pos, double vel, const Body& body) : _y(pos), _vel(vel), _body(body) {}

    void step() {
        _y += _vel;
        const double submerged = clampToUnit((_body.bottom + _y) / (_body.bottom - _body.top));
        const double drag = blendNumbers(_body.airDrag, _body.waterDrag, submerged);
        _vel = drag * (_vel + _body.gravity + _body.buoyancy * submerged);
    }

    double getPos() const { return _y; }
    void setPos(double pos, bool deriveVel = true) {
        if (deriveVel) _vel = pos - _y;
        _y = pos;
    }

private:
    double _y = 0;
    double _vel = 0;
    Body _body;
};

} // namespace quillory::letter_i
