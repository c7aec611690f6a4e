#pragma once

#include "geometry/points/point_set.h"
#include "letters/u/face/u_part.h"
#include "timing/prog_counter.h"

namespace quillory {
class Palette;
class Shape;
class Sprite;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_u {

/// The U's mouth: a sad, wobbling mouth that turns into a smile, and opens when touched to show the dark
/// inside with three teeth.
class U_Mouth : public U_Part {
public:
    U_Mouth(const Ref<ThreeDeePoint>& anchor, const Palette& palette);

    void setHappy(double happy);
    void setGrow(double grow) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;

    /// Opens the mouth by itself for a while, as if it were touched, and lets it go after.
    void forceTouch();

    double happyProg() const { return _happyProg; }
    double openProg() const { return _openProg; }
    const PointSet& outline() const { return _mouthShapePoints; }

protected:
    void setTouchProg(double prog) override { setOpenProg(prog); }
    void onTouch() override;
    bool stepForceTouch() override;

private:
    static constexpr int FORCED_TOUCH_LENGTH = 60;

    void setOpenProg(double open);
    void addTooth(double frac, int color, const BezierPath& outline, double shift);
    void resampleOutline();
    void drawCavity();
    void placeTeeth(const ThreeDeeTransform& transform);

    Ref<BezierPathBlended> _mouthSubA; ///< Closed, from sad to happy.
    Ref<BezierPathBlended> _mouthSubB; ///< Open, from sad to happy.
    Ref<BezierPathBlended> _mouthPath; ///< From closed to open.
    Ref<ThreeDeeLooseShape> _maskShape;
    Ref<Sprite> _innerShell;
    Ref<Shape> _fillShape;
    Ref<Shape> _innerShape;
    Ref<ThreeDeePoint> _innerAnchor;
    Array<Ref<Shape>> _teeth;
    FloatArray _toothProgs;
    PointSet _mouthShapePoints;
    int _rimColor = 0;
    int _innerColor = 0;
    double _happyProg = 1;
    double _openProg = 0;
    double _unhappyOsc = 0;
    bool _updateFlag = true;
    ProgCounter _forceTouchCounter{FORCED_TOUCH_LENGTH};
    bool _forceTouch = false;
};

} // namespace quillory::letter_u
