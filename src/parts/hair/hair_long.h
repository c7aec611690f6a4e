#pragma once

#include "parts/hair/hair.h"
#include "parts/hair/hair_sway.h"
#include "threedee/three_dee_point_set.h"

#include <optional>

namespace quillory {

/// The long hair on one side of a head: a band that hangs from an arc of the rim and narrows to a tip.
/// It is split where it passes the head's outline, into a piece in front and a piece behind.
class LongSection : public ThreeDeePartAlias {
public:
    /// The path is normalized, and hangs in +y. `side` is the sign of the section's y.
    LongSection(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, double hairRadius, int side,
                bool sways);

    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<DepthShape> foreClip = make<DepthShape>();
    const Ref<DepthShape> aftClip = make<DepthShape>();

private:
    void swayStrand(const ThreeDeeTransform& transform);
    int findOutermostRimPoint() const;
    void drawStrand(Graphics& graphics, int firstRimPoint, int lastRimPoint) const;
    Point2d edgePoint(int rimPoint, int strandPoint) const;

    ThreeDeePointSet _rim{anchorPoint};
    ThreeDeePointSet _strand{anchorPoint};
    std::optional<HairSway> _sway;
};

/// Long hair down both sides of the face.
class HairLongStatic : public Hair {
public:
    HairLongStatic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
        : HairLongStatic(anchor, fit, false) {}

    void customRender(const ThreeDeeTransform& transform) override;

protected:
    HairLongStatic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, bool sways);

private:
    Array<Ref<LongSection>> _sections;
};

/// The same, trailing behind the head's motion.
class HairLongDynamic : public HairLongStatic {
public:
    HairLongDynamic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
        : HairLongStatic(anchor, fit, true) {}
};

} // namespace quillory
