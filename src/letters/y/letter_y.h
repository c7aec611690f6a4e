#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {
class DepthAlias;
} // namespace quillory

namespace quillory::letter_y {

class YHandler;
class YesterdayHandler;
class YesterdayPebbles;
class YoYoHandler;

/// The arms of the Y yawn and yodel when pressed. A mirror then swings in behind it and shows it as it was
/// yesterday, young and small; the view goes into the mirror, and the young letter plays with a yo-yo.
class LetterY : public LetterModule {
public:
    /// The young letter's size, and that of the copy in the mirror.
    static constexpr double SMALL_LETTER_SCALE = 0.85;
    static constexpr double MIRROR_LETTER_SCALE = 0.925;

    void initBehaviors() override;
    void initBookmarks() override;
    int getPortalBgColor() const override { return getColor("yesterday.end.bg"); }

    const Ref<YHandler>& yHandler() const { return _yHandler; }

private:
    void initPhases() override;
    void step() override;
    bool checkPhaseAdvance(std::string_view phase, int age) override;
    int getModuleCompleteTimeOut() const override { return 450; }
    void modifyLetterDistro(BezierGroup& shape) override;
    void modifyLetterSkeleton() override;
    void renderLetter(const ThreeDeeTransform& transform) override;
    void onLetterPress(const Ref<TouchTracker>&) override;

    Ref<BezierGroup> getControlShape() const { return getLetterShape("default"); }
    Ref<BezierGroup> getCurrShape() const { return _letterBezierGroup; }
    void stepYawnAndYodel();

    // The mouths.
    void buildMouths();
    void initMouths();
    void stepMouths();
    bool readyForYesterday() const;
    void endMouths();

    // The mirror.
    void buildYesterday();
    void initYesterdays();
    void stepYesterdays();
    void stepYesterdayIntro();
    void stepYesterdayWaiting();
    void stepZoomIntoMirror();
    void endYesterdays();

    // The yo-yo.
    void buildYoYo();
    void initYoYo();
    void tieStringRoundStem();
    void stepYoYo();
    void stepYoYoIntro();
    void curlWithYoYo();
    void skipToYoyo();

    Ref<YHandler> _yHandler;
    bool _mouthsActive = false;
    Ref<YesterdayHandler> _yesterdayHandler;
    Ref<YesterdayPebbles> _pebbles;
    Ref<YoYoHandler> _yoYoHandler;
    Point3d _initYoyoCoords;
    LetterPose _poseVel;
    LetterPose _lastPose;
    LetterPose _initYoyoPose;
    Ref<DepthAlias> _stringDepthAlias;
};

} // namespace quillory::letter_y
