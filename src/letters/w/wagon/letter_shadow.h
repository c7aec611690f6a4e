#pragma once

#include "runtime/invoker.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_element.h"

namespace quillory::letter_w {

/// The soft shadow under the W: a sheet as wide as the letter's base and as deep as the wheels' span, that
/// lies on the floor and rides the waves.
class LetterShadow : public ThreeDeeElement {
public:
    static constexpr int NUM_BANDS = 6;
    static constexpr int POINTS_PER_BAND = 12;
    static constexpr double MAX_ALPHA = 0.5;

    /// The height of the ground at (x, depth).
    using HeightSource = Invoker<double(double, double)>;

    LetterShadow(const Ref<ThreeDeePoint>& anchor, double width, int color, HeightSource heightAt);

    /// The depth between the back band and the front one.
    void setThickness(double thickness);
    void setFadeIn(double fade) { setAlpha(MAX_ALPHA * fade); }
    void setZOffset(double offset) { _zOffset = offset; }

    /// Narrows the sheet by the cosine of the letter's tilt, lays it on the ground and draws it.
    void updateRender(const ThreeDeeTransform& transform, double tiltCosine, double viewOffset);

    int numTriangles() const { return shadowWedges.count(); }
    const Array<ThreeDeePointSet>& bands() const { return _pointBands; }

private:
    Array<ThreeDeePointSet> _pointBands; ///< From the back to the front.
    FloatArray _initX;
    int _color = 0;
    Array<Ref<ThreeDeeLooseShape>> shadowWedges;
    HeightSource _hillShadowHandler;
    double _zOffset = 0;
};

} // namespace quillory::letter_w
