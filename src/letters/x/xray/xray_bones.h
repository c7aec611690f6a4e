#pragma once

#include "geometry/bezier/bezier_segment.h"
#include "letters/x/model/x_model.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_part.h"
#include "touch/touch_handler.h"

namespace quillory::letter_x {

/// A bone of the X-ray picture, drawn from its part of the shared model.
class XRayBone : public ThreeDeePart {
public:
    XRayBone(const Ref<ThreeDeePoint>& anchor, Ref<PartModel> model)
        : ThreeDeePart(anchor), _model(std::move(model)) {}

    PartModel& getModel() const { return *_model; }
    virtual void updateFromModel() {}
    virtual void setOutroProg(double /*prog*/) {}

protected:
    Ref<PartModel> _model;
};

/// A vertebra: a short bone with a round knob at each end and a waist between, which rolls over into a bar.
class XRayVertebra : public XRayBone {
public:
    XRayVertebra(const Ref<ThreeDeePoint>& anchor, Ref<BarModel> model);

    void updateFromModel() override;
    void customRender(const ThreeDeeTransform& transform) override;

private:
    const BarModel& bar() const { return static_cast<const BarModel&>(*_model); }

    std::array<Ref<ThreeDeeCircle>, 2> caps;
    std::array<Ref<ThreeDeeCircle>, 2> controls;
    int _color = 0;
};

/// A long bone, drawn as two curved tubes side by side with knobs at both ends. As it rolls over the tubes
/// come together into a mallet's stem and the knobs at one end into its head.
///
/// A thin margin of film lies round it, drawn beneath it and over the spine, so that where it crosses the
/// vertebrae their white ends short of its edge and the bone reads as lying wholly over them.
class XRayDrumStick : public XRayBone {
public:
    XRayDrumStick(const Ref<ThreeDeePoint>& anchor, Ref<MalletModel> model);

    void updateFromModel() override;
    void setOutroProg(double prog) override;
    void customRender(const ThreeDeeTransform& transform) override;

    /// The margin, which its owner lays between the spine and the long bones.
    const Ref<Sprite>& filmMargin() const { return _filmMargin; }
    void setFilmColor(int color) { _filmColor = color; }
    /// 1 as a bone; the margin narrows away as the bone takes its mallet's colours.
    void setFilmMarginShare(double share) { _filmMarginShare = share; }

    /// On screen at the bones' size, in their own units.
    static constexpr double FILM_MARGIN = 3.5;

private:
    void drawFilmMargin();

    const MalletModel& mallet() const { return static_cast<const MalletModel&>(*_model); }
    Ref<ThreeDeeCircle> makeCircle() { return make<ThreeDeeCircle>(anchorPoint, 1); }

    Ref<ThreeDeeCircle> tipA = makeCircle(), tipB = makeCircle(), tipGuide = makeCircle();
    Ref<ThreeDeeCircle> baseA = makeCircle(), baseB = makeCircle(), baseGuide = makeCircle();
    std::array<Ref<ThreeDeeCircle>, 6> _circles{baseA, baseB, baseGuide, tipGuide, tipA, tipB};
    int _fillColor = 0;
    Ref<ThreeDeeCylinder> innerCylinder;
    bool _cylinderShown = false;
    Ref<Sprite> _filmMargin = make<Sprite>();
    int _filmColor = 0;
    double _filmMarginShare = 1;
};

/// The spine and the two long bones of the X-ray picture. A finger anywhere rolls over each bone it lies on.
class XRayBones : public ThreeDeePart {
public:
    XRayBones(const Ref<ThreeDeePoint>& anchor, Ref<XModel> model, const Palette& palette);

    void initBonesState();
    void step();
    double bounceProg(double x) const { return _bounceEase.getValue(x); }
    bool allSegsRolledOver() const;
    void customRender(const ThreeDeeTransform& transform) override;
    void setTouchActive(bool active);
    void allowColorChange(bool allow) { _allowColorChange = allow; }

    const Array<Ref<XRayBone>>& allBones() const { return _allBones; }

private:
    void rollOverTouchedBones();
    void rollOver(int boneIndex);

    Array<Ref<XRayVertebra>> _spineSegs;
    Array<Ref<XRayDrumStick>> _drumSticks;
    Array<Ref<XRayBone>> _allBones;
    Ref<XModel> _model;
    TouchHandler _touchHandler;
    bool _allowColorChange = false;
    int boneColor = 0;
    BezEase _bounceEase{{0.35, 1.7}, {-0.3, 0}};
};

} // namespace quillory::letter_x
