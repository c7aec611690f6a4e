#pragma once

#include "letters/k/knight/striped_band.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_k {

/// A striped band over the face, between two arcs that run from one side of the helmet to the other. It
/// swivels about the line through their ends.
class KnightVisor : public ThreeDeePartAlias {
public:
    /// Half an ellipse: how far it juts forward, and by what angle it is raised from level.
    struct Arc {
        double reach = 0;
        double angle = 0;
    };

    explicit KnightVisor(const Ref<ThreeDeePoint>& anchor);

    void setRadiiAndOpenAngles(double halfWidth, Arc lower, Arc upper);
    void setSwivel(double angle) { _swivel = angle; }
    void setColors(int outerEven, int outerOdd, int inner) { _band.setColors(outerEven, outerOdd, inner); }
    void customRender(const ThreeDeeTransform& transform) override;

    /// On screen: the middle of the band, and its near end.
    Point2d getVisorMidCoords() const;
    Point2d getHingeCoords() const { return _lowerPoints.last()->vPoint(); }

    /// The plates that show their outside, and those that show their inside. The owner stacks the two.
    const Ref<Sprite> fore = make<Sprite>();
    const Ref<Sprite> aft = make<Sprite>();

private:
    static constexpr int NUM_PLATES = 16;

    ThreeDeePointSet _lowerPoints{anchorPoint, NUM_PLATES + 1};
    ThreeDeePointSet _upperPoints{anchorPoint, NUM_PLATES + 1};
    StripedBand _band{_lowerPoints, _upperPoints};
    double _swivel = 0;
};

} // namespace quillory::letter_k
