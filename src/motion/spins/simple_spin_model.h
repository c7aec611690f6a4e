#pragma once

namespace quillory {

/// An angle that spins freely and slows down.
struct SimpleSpinModel {
    explicit SimpleSpinModel(double velDrag = 1) : drag(velDrag) {}

    void step() {
        pos += vel;
        vel *= drag;
    }

    double pos = 0;
    double vel = 0;
    double drag = 1;
};

} // namespace quillory
