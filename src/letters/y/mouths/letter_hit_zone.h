#pragma once

#include "geometry/point_array.h"
#include "letters/y/mouths/singer_eyes.h"
#include "letters/y/mouths/yawn_mouth.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_y {

/// Where on which arm a mouth opens: a stretch of the arm's outline between two labelled points.
struct MouthPlace {
    std::string_view section;
    std::string_view from;
    std::string_view to;
    int direction = 1;
    double tongueProg = 0.7;
};

/// A patch of the letter, outlined by points of its skeleton so that it moves with it. A press fires the
/// patch's sound and keeps it open for about as long as that plays; meanwhile its opening rises, and then
/// falls back. The arms carry a mouth that opens with it.
class LetterHitZone : public Object {
public:
    using Callback = Invoker<void(LetterHitZone&)>;

    static constexpr double OPENING_LENGTH = 45;

    /// `name` is the touch target's, for scripts.
    LetterHitZone(DisplayLetter& letter, std::string_view name);

    void addSourcePoints(ThreeDeePointList points);

    /// Takes the outline's place on the stage from the skeleton as it was last drawn.
    void update();
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    void setTouchActive(bool active, Callback onZoneTouched);

    /// One frame; `direction` is 1 while the zone is open and -1 while not.
    virtual void step(double direction);

    bool isActive() const { return _isActive; }
    void deactivate() { _isActive = false; }

    /// From now on it only closes.
    void forceClosed() { _forceMouthClosed = true; }
    bool isBeingTouched() const { return _touchHandler->isEngaged(); }
    double getCounterProg() const { return _counter.getProg(); }
    Point2d getRelativeDragCoords() const { return _touchHandler->getRelativeCoords(); }
    const Ref<TouchHandler>& getTouchHandler() const { return _touchHandler; }
    int numClicks() const { return _numClicks; }

    /// How far this zone turns the letter beyond what its mouth does.
    virtual double getExtraTwist() const { return 0; }
    virtual void updateRender(const ThreeDeeTransform&) {}
    virtual void removeFromLetter(DisplayLetter& letter);

protected:
    virtual std::string_view getSoundName() const { return {}; }

    /// The seconds at the end of the sound during which the zone is already closing.
    virtual double getSoundEndFrac() const { return 0.5; }

    /// How long a press keeps the zone open when its sound does not say how long it lasts.
    virtual double getSilentOpenLength() const { return 1; }

    void addMouth(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const MouthPlace& place,
                  const Palette& palette);
    void renderMouth(const ThreeDeeTransform& transform);
    void stepOpening(double amount);
    const Ref<DisplayLetterSection>& mainSection() const { return _mainSection; }

private:
    void onClick(const Ref<TouchTracker>&);
    double openLengthAfterFiring() const;

    Array<ThreeDeePointList> _sourcePointArrays;
    Array<PointArray> _globalPointArrays;
    Watch<DisplayObject> _displaySpace;
    Ref<TouchHandler> _touchHandler;
    ProgCounter _counter{OPENING_LENGTH};
    ProgCounter _touchTimeOut{60};
    Callback _onZoneTouched;
    Ref<DisplayLetterSection> _mainSection;
    Ref<YawnMouth> _mouth;
    int _numClicks = 0;
    bool _isActive = false;
    bool _forceMouthClosed = false;
};

/// The right arm, which yawns.
class LetterHitZoneYawn : public LetterHitZone {
public:
    LetterHitZoneYawn(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const Palette& palette);
    void updateRender(const ThreeDeeTransform& transform) override { renderMouth(transform); }

protected:
    std::string_view getSoundName() const override { return "yawn"; }
    double getSoundEndFrac() const override { return 0.65; }
    double getSilentOpenLength() const override { return OPENING_LENGTH; }
};

/// The left arm, which yodels: it opens half as fast again, wobbles the letter while it sings, and looks out
/// of its wall above the mouth.
class LetterHitZoneYodel : public LetterHitZone {
public:
    LetterHitZoneYodel(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const Palette& palette);
    void step(double direction) override;
    double getExtraTwist() const override;
    void updateRender(const ThreeDeeTransform& transform) override;
    void removeFromLetter(DisplayLetter& letter) override;

protected:
    std::string_view getSoundName() const override { return "yodel"; }
    double getSoundEndFrac() const override { return 0.25; }
    double getSilentOpenLength() const override { return OPENING_LENGTH / OPENING_RATE; }

private:
    static constexpr double OPENING_RATE = 1.5;
    static constexpr double WOBBLE_RATE = 0.1;
    static constexpr double WOBBLE_ANGLE = 0.1;
    /// How far the eyes sit from the arm's top corner toward its inner one.
    static constexpr double EYES_PAST_TOP = 0.03;

    Ref<SingerEyes> _eyes;
    double _oscillationFactor = 0; ///< Unbounded, so that the wobble keeps swinging.
};

} // namespace quillory::letter_y
