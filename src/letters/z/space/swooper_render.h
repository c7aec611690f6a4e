#pragma once

#include "geometry/bounds.h"
#include "geometry/points/point_set.h"
#include "letters/z/space/night_rim.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/three_dee_part.h"

#include <array>

namespace quillory {
class KidHead;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

class SwooperModel;

/// An arm of a flying kid: a puffed sleeve from the shoulder round the elbow to a gloved hand. It paddles
/// as the kid swims through space, and sweeps forward at speed.
class KidArm : public ThreeDeePartAlias {
public:
    static constexpr double SEGMENT = 22;

    KidArm(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> torso, int side, ThreeDeePart& owner,
           int bodyColor, int wristColor);

    /// `sweep` 1 hangs the arm at rest, 0 reaches it forward; the wave paddles it.
    void setSwoopProg(double sweep, double wavePhase, double waveStrength);
    void updatePosture(double reach, double spread, double bend);
    void customRender(const ThreeDeeTransform& transform) override;
    /// With a `growth`, the limb is drawn that much wider on every side, as its band is.
    void drawToGraphics(Graphics& graphics, Graphics* joint, int color, double growth = 0) const;

    const Ref<ThreeDeeCircle>& wrist() const { return _wrist; }
    const Ref<Shape>& armShape() const { return _armShape; }

private:
    Ref<ThreeDeeCircle> _wrist;
    Ref<ThreeDeeCircle> _elbow;
    Ref<Shape> _armShape = make<Shape>();
    Ref<ThreeDeeCircle> _torso;
    int _side = 1;
    int _bodyColor = 0;
};

/// A leg of a flying kid: from the hip round the knee to a boot. It trails behind at speed and kicks.
class KidLeg {
public:
    KidLeg(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> pelvis, int side, ThreeDeePart& owner,
           int bodyColor);

    void setSwoopProg(double sweep, double wavePhase, double waveStrength);
    void updatePosture(double hip, double shin, double kneeSwivel, double ankleSwivel);
    void updateRender(const ThreeDeeTransform& transform);
    /// With a `growth`, the limb is drawn that much wider on every side, as its band is.
    void drawToGraphics(Graphics& graphics, Graphics* joint, int color, double growth = 0) const;
    /// The far leg darkens a little toward the background.
    void setTintProg(double fraction, int color);
    void setDepthVal(double depth) { _legDepthAlias->setDepth(depth); }

    const Ref<ThreeDeeCircle>& ankle() const { return _ankle; }
    const Ref<Shape>& legShape() const { return _legShape; }

private:
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeeCircle> _ankle;
    Ref<ThreeDeeCircle> _knee;
    Ref<Shape> _legShape = make<Shape>();
    Ref<ThreeDeeCircle> _pelvis;
    int _side = 1;
    double _kneeRadMin = 0;
    double _kneeRadMax = 0;
    Ref<DepthAlias> _legDepthAlias = make<DepthAlias>();
    int _bodyColor = 0;
    double _baseAnkleSwivel = 0;
    double _baseKneeSwivel = 0;
};

/// A flying kid in a round space suit, posed each frame from its model: a body of three balls with a row of
/// buttons, a head with hair, two paddling arms and two kicking legs.
class SwooperRender : public ThreeDeePart {
public:
    static constexpr int NUM_BUTTONS = 5;
    static constexpr double RIM_WIDTH = NIGHT_RIM_WIDTH;
    /// The kid's own edge, a deep shade of its suit inside the band of night, at life size.
    static constexpr double INK_WIDTH = 2.5;

    /// `palette` holds "body", "skin", "hair" and "buttons". The shadow clip goes into `shadowMask`.
    SwooperRender(const Ref<ThreeDeePoint>& anchor, Ref<SwooperModel> model, int hairType,
                  const Palette& palette, int bgColor, Sprite& shadowMask);

    void stepAndUpdateRender(const ThreeDeeTransform& transform);
    /// Draws the kid's silhouette into its shadow clip, cast onto a plane at depth scale `planeDepth`.
    void drawShadow(double planeDepth);
    const Bounds& getVizBounds() const { return _vizBounds; }
    /// A finger catches the figure itself, not the bands round it.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    const Ref<Shape>& rim() const { return _rimShape; }
    const Ref<Shape>& ink() const { return _inkShape; }
    int inkColor() const { return _inkColor; }
    /// Where the shadow on such a plane falls.
    Bounds getShadowVizBounds(double planeDepth) const;
    bool isBeingDragged() const;
    bool inFront = false;
    void setInFront(bool front) { inFront = front; }

    const Ref<SwooperModel>& model() const { return _model; }
    const Ref<KidHead>& head() const { return _head; }
    int bodyColor() const { return _bodyColor; }
    const Ref<Shape>& localShadowClip() const { return _localShadowClip; }

private:
    void renderBody();
    void drawButtons();
    void renderLimbs();
    void drawQuickCircle(Graphics& graphics, double x, double y, double radius) const;
    void drawSilhouette(Graphics& graphics, int color, double growth = 0) const;
    void drawGrownSilhouette(Shape& shape, double width, int color) const;
    void drawRimAndInk();
    void drawCircle(Graphics& graphics, int color, Point2d center, double radius) const;
    void drawCircle(Graphics& graphics, int color, const ThreeDeeCircle& circle, double growth) const;
    /// Where the shadow on a plane at that depth scale is shifted down the screen.
    Point2d shadowShift(double planeDepth) const;

    Ref<SwooperModel> _model;
    int _bodyColor = 0;
    int _skinColor = 0;
    int _hairColor = 0;
    int _buttonColor = 0;
    int _bgColor = 0;
    Ref<Shape> _localShadowClip = make<Shape>();
    Ref<Shape> _rimShape = make<Shape>();
    Ref<Shape> _inkShape = make<Shape>();
    /// The figure's outline as a finger finds it, off the stage.
    Ref<Shape> _touchOutline = make<Shape>();
    int _inkColor = 0;
    Ref<ThreeDeeCircle> _torso;
    Ref<ThreeDeeCircle> _bellyCurve;
    Ref<ThreeDeeCircle> _pelvis;
    Ref<Shape> _bellyForm = make<Shape>();
    std::array<Ref<KidArm>, 2> _arms;
    std::array<Ref<KidLeg>, 2> _legs;
    Ref<KidHead> _head;
    Ref<DepthShape> _buttonLayer = make<DepthShape>();
    ThreeDeeTransform _foreTransform;
    ThreeDeeTransform _aftTransform;
    ThreeDeeTransform _headTransform;
    Ref<ThreeDeePoint> _buttonPoint;
    Ref<ThreeDeePoint> _buttonNormal;
    double _waveOsc = 0;
    Ref<PointSet> _fastCirclePoints;
    Bounds _vizBounds = Bounds::cleared();
};

} // namespace quillory::letter_z
