#pragma once

#include "letters/t/tree/tree_dangler.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class ThreeDeeCylinder;
class ThreeDeeDisc;
class ThreeDeePoint;
} // namespace quillory

namespace quillory::letter_t {

/// A tambourine hanging under its bulb, its frame two short drums with eleven jingles set between them. A
/// swing of the branch rocks the jingles; a tap shakes it.
class TambourineDangler : public TreeDangler {
public:
    static constexpr int NUM_ZILS = 11;

    double zilRote(int index) const { return _zilRotes[index]; }

protected:
    void onTipTouch(const Ref<TouchTracker>& tracker) override;
    void buildForm() override;
    void setFormVisible(bool visible) override;
    void setFormTint(int color, double amount) override;
    void setFormScale(double scale) override;
    void stepForm() override;
    void renderForm() override;

private:
    void stepShake();
    void rockZils();
    void jingle();
    void sortHalves();

    Ref<ThreeDeeCylinder> _leftCylinder;
    Ref<ThreeDeeCylinder> _rightCylinder;
    ThreeDeeTransform _localTrans;
    Ref<ThreeDeePoint> _root;
    Ref<ThreeDeePoint> _aPt;
    Ref<DepthContainer> _contentShell;
    Point2d _rootTipCoords;
    Point2d _offsetPos;
    int _depthSide = 1;
    Array<Ref<ThreeDeeDisc>> _zils;
    FloatArray _zilRotes = FloatArray::filled(NUM_ZILS, 0);
    FloatArray _zilRoteVels = FloatArray::filled(NUM_ZILS, 0);
    Ref<ThreeDeePoint> _formAnchor;
    bool _isVibrating = false;
    ProgCounter _vibrateCounter{90};
    int _vibrateFlip = -1;
    double _anchorVel = 0;
    double _clatterMomentum = 0;
};

} // namespace quillory::letter_t
