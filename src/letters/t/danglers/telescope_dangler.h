/*
 * Declares a dangler that keeps its motion as two angles with their speeds and turns them into one
 * transform shared by its parts. The parts are made in buildForm, which the other overrides rely
 * on having run.
 */
#pragma once

#include "letters/t/tree/tree_dangler.h"
#include "threedee/three_dee_point.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class SimpleClouds;
class Sprite;
class ThreeDeeCylinder;
class ThreeDeeDisc;
} // namespace quillory

namespace quillory::letter_t {

/// A short brass telescope hanging by its middle. Through its openings shows a little sky with clouds that
/// stays where it is as the telescope moves. A sideways drag spins it, an upward one tilts it.
class TelescopeDangler : public TreeDangler {
public:
    double spin() const { return _rote; }

protected:
    void buildForm() override;
    void setFormVisible(bool visible) override;
    void setFormTint(int color, double amount) override;
    void setFormScale(double scale) override;
    void onTipTouch(const Ref<TouchTracker>& tracker) override;
    void stepForm() override;
    void renderForm() override;

private:
    void buildParts();
    void buildDisplay();
    void sortSides();
    void keepOpeningsInMask();
    void drawBody();
    void drawGleam(const ThreeDeePointList& corners, Shape& shape, int color);

    Ref<ThreeDeePoint> _root;
    Ref<ThreeDeeCylinder> _rimCylinder;
    Ref<ThreeDeeDisc> _hole;
    Ref<ThreeDeeDisc> _holeBg;
    Ref<ThreeDeeDisc> _eyeHole;
    Ref<ThreeDeeDisc> _eyeHoleBg;
    Ref<ThreeDeeDisc> _bodyBase;
    Ref<ThreeDeeDisc> _rimBase;
    Ref<ThreeDeeDisc> _pupil;
    Ref<Shape> _bodyShape = make<Shape>();
    ThreeDeePointList _bodyGleamPoints;
    ThreeDeePointList _rimGleamPoints;
    Ref<Shape> _rimGleamShape = make<Shape>();
    int _bodyColor = 0;
    int _bodyGleamColor = 0;
    int _rimGleamColor = 0;
    // Rebuilt in stepForm and read in renderForm, so a render shows the angles of the latest step.
    ThreeDeeTransform _localTrans;
    Ref<Sprite> _contentShell;
    Ref<Sprite> _backContent;
    Ref<Sprite> _frontContent;
    Ref<Sprite> _cloudContainer;
    // Holds just the openings that face the viewer; the others are taken out while turned away.
    Ref<Sprite> _cloudMask;
    Ref<SimpleClouds> _clouds;
    Point2d _initCloudPos;
    bool _cloudsDrawn = false;
    Array<Ref<DisplayObject>> _depthPartsFront;
    Array<Ref<DisplayObject>> _depthPartsBack;
    // The last side seen of each end, with 0 meaning not yet checked.
    int _lastSideCheckFront = 0;
    int _lastSideCheckBack = 0;
    double _rote = -HALF_PI;
    double _spinVel = 0;
    double _tilt = 0;
    double _tiltVel = 0;
    // The angle that growth ends on, not one the spin returns to after a drag.
    double _restRote = -PI / 4;
    // Sign applied to vertical drag, chosen when a touch begins.
    int _tiltSide = 1;
};

} // namespace quillory::letter_t
