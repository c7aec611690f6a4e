#pragma once

#include "display/hit_test_group.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "motion/webs/node.h"
#include "timing/bounce_counter.h"

namespace quillory::letter_m {

/// One tooth drawn along its spine: a tapered body, a rounded cap and four white specks. Held, it swells
/// toward its tip and shows its root.
class ToothRender : public Sprite {
public:
    ToothRender(int numSamples, int toothIndex);

    /// The cap's outline, round the end of the spine.
    void updateShape(const PointArray& capPoints);
    void setFadeIn(double fraction);
    const Ref<HitTestGroup>& getHitArea() const { return _hitTestGroup; }
    void setPaletteAndSpeckSide(int bodyColor, int speckColor, int side);

    void render(BezierPath& spine, double rootHalfWidth, double scale, bool showRoot);

private:
    struct Speck {
        double across = 0; ///< A share of the tooth's half-width.
        double along = 0;  ///< Beyond the spine's end when positive, back from it otherwise.
        Ref<Shape> shape;
    };
    void addSpeck(double across, double along);
    double widthAt(double fraction, double rootHalfWidth, double scale) const;

    int _numSamples = 0;
    BezierPointAngleBatch bezierSpineRender;
    PointArray renderPts;
    Ref<Shape> fillShape = make<Shape>();
    Ref<Shape> capShape = make<Shape>();
    Ref<Shape> rootShape = make<Shape>();
    Array<Speck> specks;
    Ref<HitTestGroup> _hitTestGroup;
    int _speckSide = 1;
    int _fillColor = 0;
    bool _wasStraight = true;
};

/// Ties a tooth to the mouth's web: its spine runs from behind the lip to the tip node that a finger drags.
class ToothData : public Object {
public:
    static constexpr double TIP_RADIUS = 67;

    ToothData(int index, Ref<Node> anchorNode, Ref<Node> tipNode, double frac, Ref<ToothRender> render);

    /// `inset` draws the tip back toward the lip.
    void update(const BezierPath& outline, double inset);
    void render(double rootHalfWidth);
    void setPaletteAndSpeckSide(int bodyColor, int speckColor, int side) {
        toothRender->setPaletteAndSpeckSide(bodyColor, speckColor, side);
    }

    int getIndex() const { return index; }
    const Ref<Node>& getAnchorNode() const { return anchorNode; }
    const Ref<Node>& getTipNode() const { return tipNode; }
    double getFrac() const { return frac; }
    const Ref<ToothRender>& getToothRender() const { return toothRender; }
    double getTouchProg() const { return _touchCounter.getProg(); }

private:
    int index = 0;
    Ref<Node> anchorNode;
    Ref<Node> tipNode;
    double frac = 0;
    Ref<BezierPath> spine = BezierPath::makeWithNumPoints(2);
    Ref<ToothRender> toothRender;
    BounceCounter _touchCounter{0.25, 0.7};
};

} // namespace quillory::letter_m
