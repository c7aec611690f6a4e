#pragma once

#include "geometry/point_array.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory {

class BezierPath;

/// A flat eye: a white of any outline, and a pupil. The owner places both shapes. It starts out shut.
class EyeForm : public Object {
public:
    struct Style {
        int pointsPerLid = 0;
        double pupilSize = 0;
        double scale = 1;
        int whiteColor = 0xFFFFFF;
        int pupilColor = 0;
    };

    EyeForm(Ref<BezierPath> outline, const Style& style);

    /// Any opening above 0 shows the whole eye.
    void setOpenFrac(double frac);
    bool visible() const { return _form->visible(); }
    void render2d();

    const Ref<Shape>& getForm() const { return _form; }
    const Ref<Shape>& getPupil() const { return _pupil; }

protected:
    EyeForm(Ref<BezierPath> outline, const Style& style, Ref<Shape> pupil);

    void drawWhite(const PointArray& screenPoints);

    PointArray _lids; ///< The lower lid and then the upper, at the eye's scale.

private:
    Ref<BezierPath> _outline;
    Style _style;
    Ref<Shape> _form = make<Shape>();
    Ref<Shape> _pupil;
    double _openFrac = 0;
};

/// The same eye, standing in the x-z plane of a 3-D point.
class EyeForm3d : public EyeForm {
public:
    EyeForm3d(const Ref<ThreeDeePoint>& anchor, Ref<BezierPath> outline, const Style& style);

    void render3d(const ThreeDeeTransform& transform);

private:
    ThreeDeeDisc& pupilDisc() const { return static_cast<ThreeDeeDisc&>(*getPupil()); }

    ThreeDeePoint _lidPoint;
    PointArray _screenPoints;
};

} // namespace quillory
