#pragma once

#include "threedee/sleeves/three_dee_bezier_sleeve.h"

namespace quillory {
class BezierPath;
}

namespace quillory::letter_s {

/// The S's stem between the socks: a flat-faced sleeve in the letter's colours, laid along the stem's path.
/// The socks eat it from both ends as they close in.
class StemRender : public ThreeDeePart {
public:
    static constexpr int NUM_SEGS = 99;

    StemRender(const Ref<ThreeDeePoint>& anchor, double length, double depth, double width, int faceColor,
               int sideColor);

    /// Centred at `center` along the path; the parts beyond `topEdge` after it or `btmEdge` before it go for
    /// good.
    void updateRender(const BezierPath& path, double center, double topEdge, double btmEdge,
                      const ThreeDeeTransform& transform);

    ThreeDeeBezierSleeve& getForm() { return *_form; }

private:
    void hideCoveredSegments(double topEdge, double btmEdge);
    void laySleeve(const BezierPath& path, double center);

    Ref<ThreeDeeBezierSleeve> _form;
    double _length = 0;
};

} // namespace quillory::letter_s
