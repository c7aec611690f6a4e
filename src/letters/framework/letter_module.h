#pragma once

#include "data/data_manager.h"
#include "geometry/morph/momentum_blender.h"
#include "letters/framework/alphabet_module.h"
#include "letters/framework/labels/label_condition.h"
#include "letters/framework/labels/label_manager.h"
#include "letters/framework/letter/display_letter.h"
#include "letters/framework/letter/letter_texture_ids.h"
#include "letters/framework/phases/phase_sequence.h"

namespace quillory {

class TouchViewSphere;
class TouchViewSphereZX;

/// How the letter turns from one form into another.
struct FormBlend {
    bool linearHandles = false; ///< Handles blend as offsets, not by length and angle.
    bool trackMomentum = false; ///< Remember the motion with which this blend ends.
    bool applyMomentum = false; ///< Start from a form that is still carried on by the last blend.
};

/// A named place in a scene to jump to while working on it.
struct Bookmark {
    std::string bookmarkName;
    Invoker<void()> preInitFunction;
    Invoker<void()> postInitFunction;
    bool autoAdvance = true; ///< Between the two functions, skip to the phase of the same name.
};

/// The base of every letter's scene: the thick letter and the rig that poses it, the pop that opens the
/// scene, its phases and its words.
///
/// A scene builds itself in `initBehaviors`, not in its constructor: there it calls the base's, makes its
/// parts, and as a rule calls `initPhases`, `activateLetterTouch` and `initTouchViewSphere`. Its `step` then
/// calls `stepPhase`, `stepTouchViewSphere` and `stepLetter`, and renders its parts with
/// `_finalViewTransform`.
class LetterModule : public AlphabetModule, public LetterTextureIds {
public:
    /// The root calls these four in this order, after `setOrientation`.
    void initLetter(Ref<Palette> palette, Ref<LetterData> letterData, Ref<BezierDisplayData> menuLetter,
                    Ref<BezierPath> bounceCurve);
    void initMain() override;
    void initBehaviors() override;

    /// Lays the letter flat until it is touched, or pops it at once. The scene steps only after the pop.
    void initLetterPop(bool popNow);
    bool popCompleteFlag() const { return _popCompleteFlag; }

    void metaStep() override;

    /// Complete once the last phase is static or has run out, and the time-out after that.
    bool stepModuleComplete() override;
    void setFade(double amount, int color) override;

    virtual void initBookmarks();
    Array<std::string> getBookmarkNames() const;
    void gotoBookmarkByName(std::string_view name);
    void gotoBookmark(int index);

    /// Marks the rig's three points on the stage, to see where the letter hinges.
    void traceStructure();

    /// Timed phases declared while this is set last three frames.
    bool TEST_MODE = false;

protected:
    // What a scene overrides.

    virtual void initPhases() {}
    virtual void step() {}

    /// Asked on every `stepPhase`; true leaves a static phase, or one that waits at its end.
    virtual bool checkPhaseAdvance(std::string_view /*phase*/, int /*age*/) { return false; }

    /// Asked once a frame for each word.
    virtual LabelCondition getLabelCondition(std::string_view /*key*/, bool /*activated*/) { return {}; }
    virtual void stepLabels();
    virtual int getModuleCompleteTimeOut() const { return 1; }

    /// A press can come during the pop, before the first phase has begun.
    virtual void onLetterPress(const Ref<TouchTracker>&) {}
    virtual void onLetterRelease(const Ref<TouchTracker>&) {}
    virtual void onLetterFacePress(const Ref<TouchTracker>& tracker) { _letter->addTouch(tracker); }
    virtual void onLetterFaceRelease(const Ref<TouchTracker>& tracker) { _letter->removeTouch(tracker); }
    virtual bool isLetterTouchSticky() const { return false; }

    /// The last chance to change the working shape's sample counts before the letter is built from it.
    virtual void modifyLetterDistro(BezierGroup&) {}
    virtual void modifyLetterSkeleton() {}
    virtual ThreeDeeTransform getLetterLocalTransform() { return {}; }
    virtual void renderLetter(const ThreeDeeTransform& transform) { _letter->customRender(transform); }

    // The letter.

    void stepLetter() { updateLetter(); }
    void updateLetter();

    /// Only places and draws: no change of shape, and none of the scene's overrides.
    void updateLetterSimple();
    void updateLetterSkeleton();
    void showLetter() { _letter->setVisible(true); }
    void hideLetter() { _letter->setVisible(false); }

    /// Neither handler reserves its touches, so they reach the view sphere too.
    void activateLetterTouch() { _letterTouchHandler->activate(); }
    void deactivateLetterTouch() { _letterTouchHandler->deactivate(); }
    void activateLetterFaceTouch() { _letterFaceTouchHandler->activate(); }
    void deactivateLetterFaceTouch() { _letterFaceTouchHandler->deactivate(); }

    /// A layer above those made before. Only the first follows the pose by itself.
    Ref<DepthContainer> addContentLayer() { return _contentShell->addChild(make<DepthContainer>()); }
    void removeContentLayer(DepthContainer& layer) { _contentShell->removeChild(layer); }

    // Forms. A missing one is reported, and reads as the default.

    /// The registry's own: not to be changed.
    const Ref<BezierGroup>& getLetterShape(std::string_view name) const;
    void setLetterForm(const BezierGroup& form);
    void setLetterFormBlend(double t, BezierGroup& from, BezierGroup& to, FormBlend how = {});
    void setLetterFormBlend(double t, std::string_view from, std::string_view to, FormBlend how = {}) {
        setLetterFormBlend(t, *getLetterShape(from), *getLetterShape(to), how);
    }

    /// Needed before a blend with momentum.
    void initMomentumBlend(double drag);

    // Poses. A missing one is reported, and reads as the default.

    /// The scene's own copy.
    LetterPose& getPose(std::string_view name) const;
    LetterPose getCurrentCompositePose() const { return _poseData; }
    void setCurrPose(const LetterPose& pose);
    void setPoseBlend(double t, const LetterPose& from, const LetterPose& to);
    void setPoseBlend(double t, std::string_view from, std::string_view to) {
        setPoseBlend(t, getPose(from), getPose(to));
    }

    /// Applies `_poseData` to the rig, the letter and the first content layer.
    void updateLetterPose();
    static Point2d getContentClipAdjustmentForPose(const LetterPose& pose);
    static void applyPoseToContentLayer(const LetterPose& pose, DisplayObject& layer);

    /// The stage in the first content layer's units, measured from a point.
    Bounds getScreenBoundsForContentClip(Point2d origin) const;

    // The view, which a drag tilts about the hinge at the letter's root point.

    /// The slow sway of a scene that nobody touches: radians of phase a frame, and its reach in radians.
    static constexpr double DEFAULT_TOUCH_VIEW_OSC_RATE = 0.01;
    static constexpr double DEFAULT_TOUCH_VIEW_ANG = 0.0025;

    virtual void initTouchViewSphere();
    void stepTouchViewSphere();
    void throttleTouchViewSphere(double factor);
    void setTouchOscillation(double rate, double angle);
    /// The view sphere when it is the usual tipping and turning kind, else null.
    TouchViewSphereZX* getTouchViewSphereZX() const;
    void updateLetterViewTransform();
    void applyTouchSphereTransformation(ThreeDeeTransform& transform) const;
    void updatePedestal();

    /// What the letter's own points see: its local transform, then the view's.
    ThreeDeeTransform getLetterTotalTransform();

    /// Moves the hinge by the opposite of the offset, leaving the letter where it stands.
    void setHingeOffset(Point3d offset);

    /// A factor of 1 moves the hinge by the whole way from the content's anchor to the point.
    void setHingeOffsetToPointWithOffset(const ThreeDeePoint& point, double factor);

    // Phases.

    void addPhase(std::string_view name, double length, PhaseActions actions = {});
    void addStaticPhase(std::string_view name, StaticPhaseActions actions = {});
    void stepPhase();
    void advancePhase(Advance how = {}) { _phaseHandler.advance(how); }
    void gotoPhase(std::string_view name, bool runStart = false) { _phaseHandler.gotoPhase(name, runStart); }

    /// Jumps at the start of the next `stepPhase`.
    void gotoPhasePending(std::string_view name) { _pendingPhaseAdvance = name; }
    void cycleThroughPhases(std::string_view name) { _phaseHandler.cycleThroughPhases(name); }

    bool isPhase(std::string_view name) const { return _phaseHandler.isPhase(name); }
    bool nextPhaseIs(std::string_view name) const { return _phaseHandler.nextPhaseName() == name; }
    bool advanceIfNextPhase(std::string_view name) const { return nextPhaseIs(name); } ///< Only asks.
    bool atOrBeyondPhase(std::string_view name) const { return _phaseHandler.atOrBeyondPhase(name); }
    bool lastCompletedPhase(std::string_view name) const { return _phaseHandler.lastCompletedPhase(name); }
    double getPhaseProgress(std::string_view name) const { return _phaseHandler.getPhaseProgress(name); }
    bool isPhaseComplete(std::string_view name) const { return getPhaseProgress(name) == 1; }
    std::string_view getPhaseName() const { return _phaseHandler.currPhaseName(); }
    double getPhaseAge() const { return _phaseHandler.getCurrPhaseAge(); }
    bool getPhaseComplete() const { return _phaseHandler.getPhaseComplete(); }
    bool phasesComplete() const { return _phaseHandler.finalPhaseComplete(); }

    // Words. They lie under all content.

    void activateLabel(std::string_view key, double delay = 0,
                       double fadeDelay = AlphabetSettings::LABEL_SHOW_LENGTH);
    void activateLabelOnce(std::string_view key, double delay = 0,
                           double fadeDelay = AlphabetSettings::LABEL_SHOW_LENGTH);
    void deactivateLabel(std::string_view key) { _labelManager.fadeOutLabel(key); }
    void killLabel(std::string_view key) { _labelManager.killLabel(key); }
    bool labelShown(std::string_view key) const { return _labelManager.labelShown(key); }
    bool labelIsActive(std::string_view key) const { return _labelManager.labelActive(key); }
    bool labelShowing(std::string_view key) const { return _labelManager.labelShowing(key); }
    bool labelClicked(std::string_view key) const { return _labelManager.labelClicked(key); }
    bool labelComplete(std::string_view key) const { return labelShown(key) && !labelIsActive(key); }
    bool allLabelsShown() const { return _labelManager.allLabelsShown(); }
    bool allLabelsComplete() const { return _labelManager.allLabelsComplete(); }
    std::optional<Bounds> getLabelScreenBounds(std::string_view key) const {
        return _labelManager.getLabelScreenBounds(key);
    }
    void setLabelPosition(std::string_view key, Point2d onStage);
    void setLabelScale(std::string_view key, double scale) { _labelManager.setLabelScale(key, scale); }
    LabelManager& getLabelManager() { return _labelManager; }

    /// Gives a word that must never be covered a content layer of its own, above those made so far.
    void bringLabelToFront(std::string_view key) {
        addContentLayer()->addChild(_labelManager.removeLabelObject(key));
    }

    void addBookmark(Bookmark bookmark) { _bookmarks.push(std::move(bookmark)); }
    void removeBookmark(std::string_view name);
    bool isBookmarking() const { return _bookmarking; } ///< Only while a jump runs through the phases.

    // Drawings and placements, as copies.

    static constexpr auto getBezierGroup = DataManager::getBezierGroup;
    static constexpr auto getWeightedBezierGroup = DataManager::getWeightedBezierGroup;
    static constexpr auto getObjPosSet = DataManager::getObjPosSet;
    static Ref<BezierPath> getBezierPath(std::string_view group, std::string_view path = {}) {
        return DataManager::getBezierPath(group, path);
    }
    static Ref<BezierPath> getWeightedBezierPath(std::string_view group, std::string_view path = {}) {
        return DataManager::getWeightedBezierPath(group, path);
    }

    Ref<LetterData> _letterData;
    Ref<BezierDisplayData> _simpleLetterDisplayData; ///< The same letter as the menu draws it.
    int _bgColor = 0;

    Ref<DisplayLetter> _letter;
    Ref<BezierGroup> _letterBezierGroup; ///< The working shape, which the letter follows.
    bool _letterFormUpdateFlag = false;  ///< Set it after changing the working shape by hand.
    bool _letterWasUpdated = false;      ///< The last `updateLetter` drew the letter again.
    Ref<TouchHandler> _letterTouchHandler;
    Ref<TouchHandler> _letterFaceTouchHandler;

    /// The rig, each point hanging on the one before: the scene's origin, out to the hinge, back again
    /// through the view's tilt, and the point that the letter and the scene's parts hang on.
    Ref<ThreeDeePoint> _systemAnchorPoint = make<ThreeDeePoint>();
    Ref<ThreeDeePoint> _pedestalBasePoint = make<ThreeDeePoint>(_systemAnchorPoint);
    Ref<ThreeDeePoint> _pedestalOffsetPoint = make<ThreeDeePoint>(_pedestalBasePoint);
    Ref<ThreeDeePoint> _contentAnchorPoint = make<ThreeDeePoint>(_pedestalOffsetPoint);

    LetterPose _poseData;
    ThreeDeeTransform _poseTransform;
    ThreeDeeTransform _finalViewTransform; ///< The pose's turn, then the view's tilt.
    Ref<TouchViewSphere> _touchViewSphere;

    Ref<DepthContainer> _defaultContent = addContentLayer();
    Ref<Sprite> _labelLayer = addChildAt(make<Sprite>(), 1);
    LabelManager _labelManager{_labelLayer};
    PhaseSequence _phaseHandler;

private:
    static constexpr double POP_LENGTH = 36;

    void paintGround();
    void buildRig();
    void buildLetter();
    Ref<TouchHandler> makeLetterTouch(TouchInterface target, TouchHandler::Callback onPress,
                                      TouchHandler::Callback onRelease, std::string_view name);
    void onPopTouch();
    void stepLetterPop();
    void poseLetterPop();
    void endLetterPop();
    void skipLetterPop();

    Hash<Ref<LetterPose>> _poseDataHash;
    Ref<BezierGroupMomentumBlender> _momentumBlender;

    Ref<BezierPath> _letterBounceCurve; ///< The pop's overshoot, from (0, 0) to (1, 1).
    Ref<TouchHandler> _popTouchHandler;
    ProgCounter _popCounter{POP_LENGTH};
    bool _doingLetterPop = false;
    bool _isPopping = false;
    bool _popCompleteFlag = false;

    PhaseSequence::Question _checkPhaseAdvance = bind(&LetterModule::checkPhaseAdvance);
    std::string _pendingPhaseAdvance;

    Array<Bookmark> _bookmarks;
    bool _bookmarking = false;
    Ref<Shape> _traceClip;
};

} // namespace quillory
