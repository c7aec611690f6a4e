#pragma once

#include "letters/l/lizard/lizard_bezier_handler.h"
#include "letters/l/lizard/lizard_leg_set.h"
#include "touch/touch_tracker.h"

namespace quillory::letter_l {

/// A lizard that walks the loop. Its pieces are sorted one by one among the rungs, so it is no display object
/// itself. A finger pulls its body on a spring, and the loop turns that pull into walking.
class Lizard : public Object {
public:
    /// `startDist` is how far along the band its feet start.
    Lizard(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, const LizardBuild& build,
           double startDist);

    /// Takes the outline's shape; legs and eyes grow with the outline's blend.
    void updateFormOnEmerge(const LizardBezierHandler& outline);

    /// From 0, perched still on one log, to 1, in full stride.
    void blendFormForWalkIntro(double prog);

    /// Puts all four feet this far ahead of its origin.
    void gatherFeetAt(double x) { _model.setFeetOffsets(x - _backLegs.hipX(), x - _frontLegs.hipX()); }

    void step();
    void collectRungPresses(Array<RungPress>& presses) { _model.collectRungPresses(presses); }
    /// `pixelsPerUnit` is the scale of its space on screen.
    void render(const ThreeDeeTransform& view, double pixelsPerUnit);

    void setWalkSpeed(double speed) { _model.speed = speed; }
    void setSoundProg(double loudness) { _model.soundFactor = loudness; }
    void setLogDepressFactor(double factor) { _model.logDepressFactor = factor; }
    void setDragOffsetScale(double scale) { _dragOffsetScale = scale; }
    void setFootTipFactor(double flatness) { _footTipFactor = flatness; }

    /// In strides from the start of the band.
    double getStepProgress() const { return _model.getStepProgress(); }

    /// Takes its pieces out of the container that they were in.
    void addToContainer(DepthContainer& container);
    void setVisible(bool visible);
    /// Fades it into the background by `fade`, and shades what of it hangs on the far side of the logs.
    void setTintProg(double fade);

    void setTouchActive(bool active) { _allowTouch = active; }
    bool getTouchActive() const { return _allowTouch; }

    /// Legs do not count.
    bool isHitAt(Point2d onStage) const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    bool isBeingDragged() const { return _currTouch != nullptr; }

    /// How far the body is pulled in the direction it walks.
    double getForwardDrag(const ThreeDeeTransform& view) const;

    const ThreeDeePoint& getCenterPoint() const { return centerSampler().getControlPoint(); }
    bool isOnNearSide() const { return centerSampler().getZDir() == 1; }

private:
    const LizardDepthSampler& centerSampler() const { return _body.getSamplerAt(LizardBody::BELLY); }
    void updateLegSpacing();

    BandWalker _walker;
    LizardModel _model;
    LizardBody _body;
    LizardLegSet _frontLegs;
    LizardLegSet _backLegs;
    Array<Ref<DisplayObject>> _pieces;
    int _fadeColor = 0;
    int _underneathColor = 0;

    double _emergeProg = 0;
    double _walkIntroProg = 1;
    double _dragOffsetScale = 1;
    double _footTipFactor = 1;
    Ref<TouchTracker> _currTouch;
    bool _allowTouch = false;
};

} // namespace quillory::letter_l
