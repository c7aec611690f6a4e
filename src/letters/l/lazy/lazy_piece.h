#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"

namespace quillory::letter_l {

/// One stroke of the lazy letter: a bendable slab between two skins, which runs out from the L's corner.
/// Seen along it, the fore skin is on the right and the aft skin on the left.
class LazyPiece {
public:
    struct Colors {
        int face = 0;
        int aft = 0;
        int fore = 0;
        int cap = 0;
    };

    /// `name` is how the labels of its paths begin in the letter's drawings.
    LazyPiece(const Ref<ThreeDeePoint>& anchor, std::string_view name, double thickness,
              const Colors& colors);

    /// Its faces go in front of everything else in the container.
    void addToContainer(DepthContainer& container);

    void setEmitProg(double prog) { poseFrom(*_emitSequence, prog); }
    void setTransformProg(double prog) { poseFrom(*_collapseSequence, prog); }
    void setSnoreProg(double breath, double press);

    /// Starts from wherever the snore and the finger left off.
    void setOutroProg(double prog);

    /// Gives the fore skin the aft skin's colour.
    void setOutroColorBlend(double t);

    void updateRender(const ThreeDeeTransform& view) { _form->locateAndRender(view); }

    int numPoints() const { return _form->numSegs() + 1; }
    const PointAnglePair& getTipPosAng() const { return _spine.getPointAngle(_form->numSegs()); }
    const PointArray& getForeSkin() const { return _fore.getPoints(); }
    const PointArray& getAftSkin() const { return _aft.getPoints(); }

private:
    void poseFrom(BezierGroupSequence& sequence, double prog);
    void updateForm(const BezierGroup& pose);
    void shapeRing(int index);

    double _thickness = 0;
    Colors _colors;
    Ref<ThreeDeeQuadSleeve> _form;
    BezierPointAngleBatch _spine{numPoints(), true};
    BezierPointBatch _fore{numPoints(), true};
    BezierPointBatch _aft{numPoints(), true};

    Ref<BezierGroupSequence> _emitSequence;
    Ref<BezierGroupSequence> _collapseSequence;
    Ref<BezierGroupSequence> _snoreSequence;
    Ref<BezierGroupSequence> _outroSequence;
    Ref<BezierGroupBlended> _snoreDepressBlend;
};

} // namespace quillory::letter_l
