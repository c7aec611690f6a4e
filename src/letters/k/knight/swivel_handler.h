#pragma once

namespace quillory::letter_k {

/// A hinged flap between two stops. It follows a finger, or falls and bounces.
class SwivelHandler {
public:
    struct Physics {
        double minAngle = 0;
        double maxAngle = 0;
        double gravity = 0; ///< Added to the velocity of a level flap each frame.
        double drag = 1;    ///< The share of the velocity kept each frame.
        double bounce = 0;  ///< The share kept at a stop.
    };

    explicit SwivelHandler(const Physics& physics) : _physics(physics), _angle(physics.minAngle) {}

    void step();
    void stepDrag(double target);
    void onDragRelease() { _vel = 0; }

    double getAngle() const { return _angle; }
    double getMinAngle() const { return _physics.minAngle; }
    /// In the last step of either kind.
    bool hitStop() const { return _hitStop; }

private:
    void bounceOff(double stop);

    Physics _physics;
    double _angle = 0;
    double _vel = 0;
    bool _hitStop = false;
};

} // namespace quillory::letter_k
