#pragma once

#include "letters/k/knight/plume/knight_feather.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_k {

/// Seven feathers arching out from the top of the helmet. It draws nothing itself, but is their touch space.
class KnightPlume : public ThreeDeePart {
public:
    /// The profile is a graph of a feather's half width.
    KnightPlume(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile);

    /// The feathers take the colours of "light" in turn, each with its namesake in "dark".
    void setColors(const Palette& palette);
    void setLength(double share);
    void setTouchActive(bool active);
    /// Keeps every feather behind the head, while the helmet turns far from its usual view.
    void lockFeathersToFront(bool locked) { _isLocked = locked; }

    void step(const ThreeDeeTransform& view);
    void customRender(const ThreeDeeTransform& transform) override;

    /// How hard the feathers are being pulled, along x and z.
    Point2d getTugVec() const { return _tug.getPos(); }
    bool allPetalsRetracted() const { return std::ranges::all_of(_feathers, &KnightFeather::isRetracted); }

    /// The parts before and behind the head. The owner stacks the two.
    const Ref<Shape> fore = make<Shape>();
    const Ref<Shape> aft = make<Shape>();

private:
    void sustainRustle() const;

    Array<Ref<KnightFeather>> _feathers;
    Array<Ref<KnightFeather>> _backToFront;
    SimpleSpringTracker2d _tug;
    Point3d _lastPlace;
    double _length = 0;
    bool _isLocked = false;
};

} // namespace quillory::letter_k
