#pragma once

#include "letters/v/village/village_object.h"
#include "motion/bounces/simple_bounce.h"

namespace quillory {
class BezierPath;
class KidHead;
class Palette;
class PointSetBlended;
class ThreeDeeCircle;
class ThreeDeeCone;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_v {

/// A speck of the dust in front of the vacuum, which drops onto the ground with a bounce the first time.
class VillageDustSpeck : public VillageObject {
public:
    VillageDustSpeck(const Ref<ThreeDeePoint>& floor, int shadowColor, int fadeColor);

    /// As the village comes, the specks shrink from their first size to their last.
    void setProg(double prog);
    void setProgColor(int color);
    void setAppear(double prog) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;
    DisplayObject& getForm() override;
    bool isBgForm() const override { return true; }

protected:
    double getAppearLength() override;
    double getFloorZ() const override { return _rad; }

private:
    double _initRad = 0;
    double _finalRad = 0;
    double _rad = 0;
    Ref<ThreeDeeCircle> _form;
    SimpleBounce _fallTracker;
    bool _isFalling = true;
};

/// A pool lying on the ground, which splashes when touched: its outline ripples and swells for a moment.
class VillageLake : public VillageInteractiveObject {
public:
    static constexpr double SPLASH_LENGTH = 20;

    VillageLake(const Ref<ThreeDeePoint>& floor, const Palette& palette, int shadowColor, int fadeColor);

    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;
    void renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) override;
    DisplayObject& getForm() override;

protected:
    void onTouch(const Ref<TouchTracker>& tracker) override;
    double getSwallowVal() const override { return 12; }

private:
    void layOut(ThreeDeeLooseShape& shape);

    Ref<ThreeDeeLooseShape> _form;
    Ref<ThreeDeeLooseShape> _shadowForm;
    Ref<PointSetBlended> _points;
    bool _splashing = false;
    ProgCounter _splashCounter{SPLASH_LENGTH};
    Point2d _touchCoords;
    double _pointRote = 0;
};

/// A little person, a cone with a child's head, hovering as it walks the village's path. Pushed, it tips
/// toward the push, and rocks back upright when let go.
class VillagePerson : public VillageInteractiveObject {
public:
    VillagePerson(const Ref<ThreeDeePoint>& floor, Ref<BezierPath> path, double pathProg,
                  Ref<Palette> palette, int shadowColor, int fadeColor);

    void resetAppear(double delay) override;
    void step() override;
    void customRender(const ThreeDeeTransform& transform) override;
    void renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) override;

protected:
    double getSwallowVal() const override { return 5; }
    void stepTip() override;
    void addTipToTempTransform(ThreeDeeTransform& transform) const override;

private:
    void resetColors();

    Ref<BezierPath> _path;
    double _pathProg = 0;
    Ref<ThreeDeePoint> _floatPoint;
    Ref<ThreeDeePoint> _spinPoint;
    Ref<ThreeDeeCone> _body;
    Ref<KidHead> _head;
    double _floatOsc = 0;
    Ref<Palette> _palette;
    double _tipRote = 0;
    double _tipAng = 0;
    double _tipAngVel = 0;
    bool _isColliding = false;
};

} // namespace quillory::letter_v
