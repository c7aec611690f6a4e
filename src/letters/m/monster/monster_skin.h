#pragma once

#include "letters/m/monster/monster_antenna.h"
#include "letters/m/monster/monster_fuzz_handler.h"
#include "letters/m/monster/monster_mouth.h"

#include <array>

namespace quillory {
class Palette;
class ThreeDeeThickShape;
} // namespace quillory

namespace quillory::letter_m {

class MonsterModel;

struct MonsterColors {
    int face = 0;
    int side = 0;
    int heel = 0;
    int bg = 0;
};

/// The drawn monster: its torso and two legs as slabs whose outlines come from the body, legs that kick
/// about their hinges, the mouth, two antennae, two heels and six tufts of fur in front of and behind it.
class MonsterSkin : public ThreeDeePart {
public:
    MonsterSkin(const Ref<ThreeDeePoint>& anchor, Ref<MonsterModel> model, double thickness,
                const MonsterColors& colors, const Palette& palette);

    void customRender(const ThreeDeeTransform& transform, bool transforming, double mouthOpen);

    /// 0 leaves the sides that the monster shows in the side colour, 1 turns them to the face colour.
    void setSideColorTransform(double fraction);

    /// Everything but the mouth fades toward a colour.
    void tintNonMouthParts(int color, double fraction);

    void doAutoFuzzGrow();
    void setManualFuzzGrow(double prog);
    void stepFuzzGrow();
    void stepFuzzRetract(double distance);

    void setAntennaGrowth(double left, double right);
    void setHeelScale(double scale);

    const Ref<MonsterMouth>& getMouthTouchArea() const { return _mouth; }
    Point3d getMouthCoords() const { return _mouth->getCenterPoint(); }
    Point2d getMouthVizCoords() const { return _mouth->getVizCenterPoint(); }
    double getMouthRotation() const { return _mouth->getRotationAng(); }

private:
    Ref<ThreeDeeThickShape> addThickShape(const Ref<ThreeDeePoint>& anchor, const PointSet& outline,
                                          int sideFlip);
    void setSlabSideColors(ThreeDeeThickShape& slab, const PointDistroHandler& distro, double from, double to,
                           int color);
    void initFuzz();
    void initHeels();
    void arrangeLeg(int leg, const PointSet& outline);
    void renderHeels();

    Ref<MonsterModel> _model;
    std::array<Ref<ThreeDeePoint>, 2> _hinges;
    Ref<ThreeDeeThickShape> torso;
    std::array<Ref<ThreeDeeThickShape>, 2> _legs;
    std::array<ThreeDeeTransform, 2> _legTrans;
    ThreeDeeTransform torsoTrans;
    int _legHingePointIndex = 0;
    int _legTipPointIndex = 0;
    Ref<Sprite> _foreLayer = make<Sprite>();
    Ref<Sprite> _aftLayer = make<Sprite>();
    std::array<Ref<MonsterHeel>, 2> _heels;
    std::array<Ref<MonsterAntenna>, 2> _antennae;
    Ref<MonsterMouth> _mouth;
    Array<Ref<MonsterFuzzHandler>> fuzzHandlers;
    MonsterColors _colors;
    double _thickness = 0;
};

} // namespace quillory::letter_m
