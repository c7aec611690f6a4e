#pragma once

#include "letters/t/tree/tree_dangler.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class Sprite;
class ThreeDeeCylinder;
class ThreeDeeDisc;
class ThreeDeePoint;
} // namespace quillory

namespace quillory::letter_t {

class TableObject;

/// A round table laid with dishes and fruit, balanced on its bulb. Pulled aside it tilts, and what is on it
/// slides off and breaks; left alone a while, everything comes back.
class TableDangler : public TreeDangler {
public:
    static constexpr double TABLE_RADIUS = 150;

    /// Behind its branch until the table's top is seen.
    explicit TableDangler(Ref<DepthContainer> aftLayer);

    const Array<Ref<TableObject>>& tableObjects() const { return _tableObjects; }

protected:
    void buildForm() override;
    void setFormVisible(bool visible) override;
    void setFormTint(int color, double amount) override;
    void setFormScale(double scale) override;
    void stepForm() override;
    void renderForm() override;

private:
    void addTableObjects();
    void addTableObject(Ref<TableObject> object);
    void stepObjects(double tilt, double direction);
    void putObjectsBack();
    void doBreakSound();
    void restackForSide();

    Ref<ThreeDeeCylinder> _rimCylinder;
    ThreeDeeTransform _localTrans;
    Ref<ThreeDeePoint> _root;
    Ref<ThreeDeePoint> _aPt;
    Ref<DepthContainer> _contentShell;
    Point2d _rootTipCoords;
    Point2d _offsetPos;
    int _depthSide = 1;
    Array<Ref<TableObject>> _tableObjects;
    Ref<ThreeDeePoint> _surfaceAnchor;
    Ref<Sprite> _shadowClip;
    Ref<ThreeDeeDisc> _shadowMask;
    Ref<DepthContainer> _tableSpace;
    Ref<DepthContainer> _aftClip;
    ProgCounter _resetCounter{240};
};

} // namespace quillory::letter_t
