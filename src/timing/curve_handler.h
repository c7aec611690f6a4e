#pragma once

#include "runtime/array.h"
#include "runtime/object.h"
#include "timing/curves.h"

namespace quillory {

/// A curve that can be stored, handed on and composed. The base is the straight line; scenes derive their own
/// to answer widths, radii or spacings.
class CurveHandler {
public:
    virtual ~CurveHandler() = default;
    virtual double getVal(double x) const { return x; }

    /// The stateless curves, shared by everybody.
    static const Ref<CurveHandler>& noCurveHandler();
    static const Ref<CurveHandler>& sCurveHandler();
    static const Ref<CurveHandler>& easeInHandler();
    static const Ref<CurveHandler>& easeOutHandler();
    static const Ref<CurveHandler>& easeInZenoHandler();
};

/// A plain function as a handler.
template <double (*curve)(double)>
class CurveHandlerOf : public CurveHandler {
public:
    double getVal(double x) const override { return curve(x); }
};

using CurveHandlerSCurve = CurveHandlerOf<curveScurve>;
using CurveHandlerEaseIn = CurveHandlerOf<curveEaseIn>;
using CurveHandlerEaseOut = CurveHandlerOf<curveEaseOut>;
using CurveHandlerEaseInZeno = CurveHandlerOf<curveZenoEaseIn>;

/// Composes curves as they would be written: (f, g, h) answers f(g(h(x))).
class NestedCurveHandler : public CurveHandler {
public:
    explicit NestedCurveHandler(Array<Ref<CurveHandler>> handlers);
    double getVal(double x) const override;

private:
    Array<Ref<CurveHandler>> _handlers; ///< Innermost first.
};

/// The shade on an arm at `px`: full from `shadeOffset` on, and fading out over `shadeDist` before it.
class ArmShadeCurveHandler : public CurveHandler {
public:
    double getVal(double) const override;

    double px = 0;
    double shadeOffset = 0;
    double shadeDist = 0;
};

} // namespace quillory
