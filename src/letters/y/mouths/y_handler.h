#pragma once

#include "letters/y/mouths/letter_hit_zone.h"
#include "motion/springs/simple_angle_oscillator.h"

namespace quillory {
class BezierGroup;
} // namespace quillory

namespace quillory::letter_y {

/// How an arm is pulled as its mouth opens: through form A for the first part of the way, then on to form
/// B, while the letter turns to the first angle and then to the second.
struct ArmMove {
    std::string_view formA;
    std::string_view formB;
    double angleA = 0;
    double angleB = 0;
};

/// Makes the arms of the Y into mouths. The right arm yawns and the left one yodels when pressed; a press
/// on the stem goes to one of them. An opening mouth pulls its arm through two key forms, fattens it about
/// the mouth, and swivels the letter, its top the most.
class YHandler : public Object {
public:
    using FormFor = Invoker<Ref<BezierGroup>(std::string_view)>;
    using Form = Invoker<Ref<BezierGroup>()>;

    YHandler(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, FormFor getLetterShape,
             Form getControlShape, Form getCurrShape, const Palette& palette);

    void step();

    /// The letter's form this frame.
    const Ref<BezierGroup>& currLetterForm() const { return _currLetterBezier; }

    /// Sets the depth of every point to the letter's thickness, fattens an opening arm and swivels it all.
    void modifyLetterSkeleton(DisplayLetter& letter, double thickness) const;
    void updateRender(const ThreeDeeTransform& view);

    void setTouchActive(bool active);
    bool isYawning() const { return _yawnZone->getCounterProg() > 0; }
    bool isYodelling() const { return _yodelZone->getCounterProg() > 0; }
    double getYawnProg() const;
    double getYodelProg() const;
    double getTwist() const { return _swivelTracker.getPos(); }
    bool anyHandlerIsTouched() const;

    /// Presses on the arms, those passed on from the stem included.
    int getNumClicks() const { return _yawnZone->numClicks() + _yodelZone->numClicks(); }
    void forceMouthsClosed();
    void removeFromLetter(DisplayLetter& letter);

    const Ref<LetterHitZoneYawn>& yawnZone() const { return _yawnZone; }
    const Ref<LetterHitZoneYodel>& yodelZone() const { return _yodelZone; }
    const Ref<LetterHitZone>& legZone() const { return _legZone; }

private:
    static constexpr double SPLIT = 0.35;

    void passOnStemPress();
    double getDragTwist() const;
    double applyLetterTransform(double prog, double baseTwist, const ArmMove& move);
    void setBranchVertexFrac(double prog, std::string_view pathName, const ArmMove& move);
    void onZoneTouched(LetterHitZone& zone);

    FormFor _getLetterShape;
    Form _getControlShape;
    Form _getCurrShape;
    Ref<LetterHitZoneYawn> _yawnZone;
    Ref<LetterHitZoneYodel> _yodelZone;
    Ref<LetterHitZone> _legZone;
    Array<Ref<LetterHitZone>> _zones; ///< Yawn, yodel, leg: every loop runs in this order.
    SimpleAngleOscillator _swivelTracker{0, 0, 0.15, 0.8};
    Ref<BezierGroup> _currLetterBezier;
    Ref<BezierGroup> _armOffset; ///< Where an arm's key forms leave the plain one.
    LetterHitZone* _lastTouchedZone = nullptr;
};

} // namespace quillory::letter_y
