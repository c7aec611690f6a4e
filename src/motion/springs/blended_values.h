#pragma once

#include "geometry/vector2d.h"

namespace quillory {

/// A number between two others.
class BlendedFloat {
public:
    BlendedFloat() = default;
    BlendedFloat(double a, double b) : _valA(a), _valB(b), _val(a) {}

    void setBlend(double t) { _val = blendNumbers(_valA, _valB, t); }
    double getVal() const { return _val; }

private:
    double _valA = 0;
    double _valB = 0;
    double _val = 0;
};

/// A point between two others, which it reads afresh at every `setProg`.
class BlendedVector : public Vector2d {
public:
    BlendedVector(Ref<Vector2d> a, Ref<Vector2d> b)
        : Vector2d(a->toPoint()), _vecA(std::move(a)), _vecB(std::move(b)) {}

    void setProg(double t) { fromPoint(blendPoint2d(*_vecA, *_vecB, t)); }

private:
    Ref<Vector2d> _vecA;
    Ref<Vector2d> _vecB;
};

} // namespace quillory
