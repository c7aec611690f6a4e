#pragma once

#include "letters/m/monster/monster_skin.h"
#include "motion/springs/simple_oscillator.h"
#include "sound/fired_sounds.h"

namespace quillory {
class CoordTranslator3DRoteZPlane;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_m {

class MonsterModel;

/// The furry monster that the M becomes: a springy body that a finger can pick up, swing and throw, whose
/// mouth opens while it is held, or while an antenna is pulled out, and which calls back when its opened
/// mouth is touched. Carried in the air it swings toward the finger and twists about itself.
class MonsterHandler : public Sprite {
public:
    MonsterHandler(const Ref<ThreeDeePoint>& anchor, double thickness, const MonsterColors& colors,
                   const Palette& palette, Invoker<void()> onOpenMouthTouch);

    void step();
    void render(const ThreeDeeTransform& transform, double zoom);

    /// The body turns from the letter into the monster as the progress runs from 0 to 1.
    void beginTransform() { _isTransforming = true; }
    void setTransformIn(double prog);
    void endTransform() { _isTransforming = false; }
    void doRadialFuzzGrow();

    /// The touches follow the view, and the monster stays between the edges of the stage.
    void initBoundsAndTransform(const ThreeDeeTransform& transform, const Bounds& visible);

    void setMouthTouchActive(bool on);
    void setTouchActive(bool on);
    bool isDragging() const;

    // For the zoom into the mouth.
    Point3d getMouthCoords() const;
    void shiftSkin(double x, double y, double z);
    double getMouthRotation() const { return skin->getMouthRotation(); }
    Point2d getMouthVizCoords() const { return skin->getMouthVizCoords(); }
    void centerSkinVisually();
    void setZoom(double fraction);
    void setFadeIntoBg(int color, double fraction) { skin->tintNonMouthParts(color, fraction); }

    const Ref<MonsterModel>& getModel() const { return model; }
    const Ref<MonsterSkin>& getSkin() const { return skin; }

private:
    void onMouthTouch(const Ref<TouchTracker>&);
    void stepTwist();

    Ref<MonsterModel> model;
    Ref<ThreeDeePoint> shiftAnchor;
    Ref<ThreeDeePoint> twistAnchor;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Ref<MonsterSkin> skin;
    Ref<TouchHandler> mouthTouchHandler;
    Invoker<void()> _onOpenMouthTouchCallback;
    SimpleOscillator twistX{0, 0, 0.25, 0.6};
    SimpleOscillator twistAmt{0, 0, 0.01, 0.98};
    SoundHandle monsterSound;
    std::array<bool, 2> _antennaDragging{};
    double twistThrust = 0;
    double _thickness = 0;
    bool wasOneTouch = false;
    bool _isTransforming = false;
};

} // namespace quillory::letter_m
