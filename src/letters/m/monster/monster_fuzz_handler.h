#pragma once

#include "parts/fur/fuzz_group.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class BezierGroup;
class BezierPath;
class PointDistroHandler;
class PointSet;
class Sprite;
class ThreeDeePoint;
} // namespace quillory

namespace quillory::letter_m {

struct FuzzTuftConfig {
    Ref<ThreeDeePoint> anchor;
    const ThreeDeeTransform* transform = nullptr; ///< The slab's, which the skin renews every frame.
    const BezierGroup* strands = nullptr;
    const BezierPath* region = nullptr; ///< Strands rooted inside it belong to this tuft.
    Ref<PointDistroHandler> distro;
    Ref<PointSet> outline; ///< The slab's live outline, which the strands sit on.
    double thickness = 0;
    int faceColor = 0;
    int sideColor = 0;
    int bgColor = 0;
    Sprite* foreLayer = nullptr;
    Sprite* aftLayer = nullptr;
    bool isFront = false;
};

/// A tuft of swinging fur strands in front of or behind one slab of the monster. It grows in outward from
/// the middle as the letter becomes the monster, and afterwards hides, fades or darkens each strand by the
/// way it faces.
class MonsterFuzzHandler : public Object {
public:
    static constexpr double STRAND_RADIUS = 22;
    static constexpr double GROW_RANGE = 400;
    static constexpr double GROW_RATE = 10;

    explicit MonsterFuzzHandler(const FuzzTuftConfig& config);

    void doAutoGrow();
    void setManualGrow(double prog);
    void stepGrow() { _fuzzGroup->stepGrowAndShrink(); }

    /// Draws every strand pulled this far back into the body along itself.
    void stepFuzzRetract(double distance);

    void step();
    void render(bool transforming);

    int numStrands() const { return _fuzzGroup->getFuzzPieces().count(); }

private:
    void addStrand(const BezierPath& strand, const FuzzTuftConfig& config);

    Ref<FuzzGroup> _fuzzGroup = make<FuzzGroup>();
    Ref<PointSet> _renderPointSet;
    const ThreeDeeTransform* _trans = nullptr;
    bool _isFront = false;
    BoolArray _dontHideFlags;
    FloatArray _fuzzAlphas;
    int _bgColor = 0;
};

} // namespace quillory::letter_m
