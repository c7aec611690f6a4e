#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "threedee/three_dee_part.h"
#include "timing/bounce_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
class ThreeDeeDisc;
class ThreeDeeHoleNoMask;
} // namespace quillory

namespace quillory::letter_u {

/// One piece of the U's face. It grows in with the face, turns with the outline it sits on, and springs
/// when it is touched: a press plays its sound and springs it towards its touched look, a release lets it
/// spring back. Its first release ever tells the face.
class U_Part : public ThreeDeePart {
public:
    explicit U_Part(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {}

    virtual void setGrow(double grow) { setScaleXY(grow); }
    virtual void step();
    virtual void setSize(double /*width*/, double /*height*/) {}

    /// Places the part on its anchor's point on screen, turned along the outline it sits on.
    void customRender(const ThreeDeeTransform& transform) override;

    void setGlobalRote(double angle) { _globalRote = angle; }
    /// The direction that the outline runs in where the part sits, in radians.
    void setEdgeFacing(double angle) { _localRote = angle; }
    void setTouchEventName(std::string_view name) { _touchEventName = name; }

    /// Makes the part touchable, as the target of the name.
    void configTouch(Invoker<void()> onFirstRelease, std::string_view name);
    void setTouchActive(bool active);
    bool isBeingTouched() const { return _touchHandler && _touchHandler->isEngaged(); }
    double getTouchProg() const { return _currAnimProg; }
    bool hasBeenTouched() const { return _hasBeenTouched; }
    const Ref<TouchHandler>& touchHandler() const { return _touchHandler; }

protected:
    virtual void setTouchProg(double) {}
    virtual void onTouch();
    void onRelease();
    /// Whether the part is being touched by itself; a forced touch answers yes while it lasts.
    virtual bool stepForceTouch() { return false; }

    double _localRote = 0;
    double _globalRote = 0;

private:
    bool _hasBeenTouched = false;
    Invoker<void()> _onFirstRelease;
    Ref<TouchHandler> _touchHandler;
    BounceCounter _progCounter;
    double _currAnimProg = 0;
    std::string _touchEventName;
};

/// A part drawn as flat shapes that each blend from a rest drawing to a touched one.
class U_BezierPart : public U_Part {
public:
    using U_Part::U_Part;

    void customRender(const ThreeDeeTransform& transform) override;

protected:
    struct ShapeSpec {
        std::string_view rest;
        std::string_view touched;
        std::string_view origin; ///< The registration point that becomes the part's origin.
        int color = 0;
        double scale = 1;
        bool mirror = false; ///< Drawn upside down, for the other side of the letter.
    };

    void addShape(const ShapeSpec& shape);
    void setTouchProg(double prog) override;
    /// How far towards the touched drawing a full touch goes.
    virtual double getMaxProg() const { return 1; }

private:
    Array<Ref<BezierPathBlended>> _bezierForms;
    IntArray _bezColors;
};

/// A round nose with a shine, that squashes when touched.
class U_Nose : public U_BezierPart {
public:
    U_Nose(const Ref<ThreeDeePoint>& anchor, int color, int shineColor);

protected:
    double getMaxProg() const override { return 0.5; }
};

/// An ear on one side of the letter (-1 left, 1 right), that folds when touched.
class U_Ear : public U_BezierPart {
public:
    U_Ear(const Ref<ThreeDeePoint>& anchor, int side, int outerColor, int innerColor);

protected:
    double getMaxProg() const override { return 0.5; }
};

/// The small eye: a round hollow in the face, that widens when touched.
class U_EyeHole : public U_Part {
public:
    U_EyeHole(const Ref<ThreeDeePoint>& anchor, const Palette& palette);

    void setSize(double width, double height) override;
    void setGrow(double grow) override;
    void customRender(const ThreeDeeTransform& transform) override;
    double radius() const;

protected:
    void setTouchProg(double prog) override;

private:
    Ref<ThreeDeeHoleNoMask> _hole;
    double _r = 0;
};

/// Freckles on the cheeks: flat discs that grow in with the face.
class U_Freckles : public U_Part {
public:
    U_Freckles(const Ref<ThreeDeePoint>& anchor, int color) : U_Part(anchor), _color(color) {}

    void addFreckle(double x, double z, double radius);
    void setGrow(double grow) override;
    void customRender(const ThreeDeeTransform& transform) override;
    int count() const { return _freckles.count(); }

private:
    Array<Ref<ThreeDeeDisc>> _freckles;
    FloatArray _finalRads;
    int _color = 0;
};

} // namespace quillory::letter_u
