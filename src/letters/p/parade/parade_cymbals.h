#pragma once

#include "geometry/points/point_set.h"
#include "letters/p/parade/parade_decoration.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory::letter_p {

/// A bright fan on a cone's surface, from an arc of its rim to its apex, foreshortened as the rim is.
class ConeSurfaceGleam : public Shape {
public:
    struct Arc {
        double rimRadius = 0;
        double apexHeight = 0;
        double start = 0;
        double arc = 0;
        int count = 0;
    };

    ConeSurfaceGleam(const Ref<ThreeDeePoint>& anchor, const Arc& arc, Vector3D axis, int color);

    void customRender(const ThreeDeeTransform& transform);

private:
    Ref<ThreeDeePoint> _anchor;
    Ref<ThreeDeePoint> _normal;
    Ref<ThreeDeePoint> _tipPoint;
    Ref<PointSet> _edgePointsSource;
    Ref<PointSet> _edgePointsWork;
    int _fillColor = 0;
};

/// One cymbal, swinging on a hinge beside the pivot. The front one has a cap and gleams.
class ParadeCymbal : public ThreeDeePart {
public:
    ParadeCymbal(const Ref<ThreeDeePoint>& pivot, double scale, int direction, const Palette& palette);

    void step(double openAngle, double height);
    void customRender(const ThreeDeeTransform& transform) override;

    double swingAngle() const { return _swingAngle; }
    Point3d swingPoint() const { return _swingPoint->toPoint3d(); }

private:
    int _dir = 1;
    Ref<ThreeDeePoint> _swingPoint;
    double _swingAngle = 0;
    Ref<ThreeDeeDisc> _bigDisc;
    Ref<ThreeDeeDisc> _littleCone;
    Array<Ref<ConeSurfaceGleam>> _gleams;
};

/// A pair of cymbals on the stem, one behind the letter and one in front, bobbing apart with the band. A
/// touch swings them shut with a clash, and they spring open again as they jump.
class ParadeCymbals : public ParadeDecoration {
public:
    static constexpr double CLASH_LENGTH = 30;
    static constexpr double OPEN_ANGLE = -PI / 6;

    void setOscProg(double prog) { _oscProg = prog; }
    void onTouch(Point2d at) override;
    void step(double pan) override;
    void updateRender() override;

    const ParadeCymbal& cymbal(int index) const { return *_cymbals[index]; }
    bool isClashing() const { return _isClashing; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;

    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _attachPoint;
    std::array<Ref<ParadeCymbal>, 2> _cymbals;
    ThreeDeeTransform _renderTrans;
    ProgCounter _touchClashCounter{CLASH_LENGTH};
    bool _isClashing = false;
    double _oscProg = 0;
};

} // namespace quillory::letter_p
