#pragma once

#include "threedee/three_dee_part.h"
#include "threedee/three_dee_transform.h"
#include "threedee/vector_3d.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierPath;
class Palette;
class Sprite;
class ThreeDeeCircle;
class ThreeDeeCurvableSleeveWithSegmentedColors;
class ThreeDeeDisc;
struct ObjPosData;
} // namespace quillory

namespace quillory::letter_t {

/// A dish or a fruit on the table. It slides toward the low side when the table tilts, the sooner the nearer
/// it stands to that side, falls off the edge tumbling, and is gone below the table. Put back, it waits and
/// grows in again.
class TableObject : public ThreeDeePart {
public:
    TableObject(const Ref<ThreeDeePoint>& surfaceAnchor, Ref<ThreeDeePoint> fallAnchor,
                const ObjPosData& data, Ref<Palette> palette);

    void setTableRad(double radius) { _tableRad = radius; }
    virtual void buildForm() {}
    void setShadowClip(Ref<Sprite> shell) { _shadowShell = std::move(shell); }
    /// Tilt T about the axis across direction D, and the table's own turn.
    virtual void step(double tilt, double direction, const ThreeDeeTransform& tableTransform);
    virtual void setFormScale(double) {}
    void reset(double delay);
    virtual ThreeDeeTransform getFormTransform(const ThreeDeeTransform& transform);
    /// The radius of its foot.
    virtual double getBaseRad() const { return 0; }

    bool isFalling() const { return _isFalling; }
    void setGrow(double growth) { _growProg = growth; }
    bool isComplete() const;
    Point2d getInitPos() const { return _initTablePos; }
    double getSlideVel() const { return pointLength(_tableVel); }

protected:
    /// Lowers the form to its middle as it leaves the table, and answers by how much.
    virtual double onBeginFallAndGetShiftZ() { return 0; }
    virtual void restoreShiftZ() {}

    Ref<Sprite> _shadowShell;
    Ref<Palette> _palette;
    Point2d _tableVel;
    double _actualWidth = 0;

private:
    void slide(double tilt, double direction);
    void beginFall(const ThreeDeeTransform& tableTransform);
    void growIn();

    Point2d _tablePos;
    Point2d _initTablePos;
    bool _isFalling = false;
    Point3d _fallingPos;
    Point3d _fallingVel;
    ThreeDeeTransform _fallingTransform;
    double _spinFacing = 0;
    double _spinAng = 0;
    double _tableRad = 0;
    double _growProg = 0;
    Ref<ThreeDeePoint> _surfaceAnchor;
    Ref<ThreeDeePoint> _fallAnchor;
    ProgCounter _growCounter{16, 16};
    ProgCounter _resetDelay{1};
};

/// A round fruit with a stem, which rolls as it slides.
class TableObjectFruit : public TableObject {
public:
    using TableObject::TableObject;

    void buildForm() override;
    void setFormScale(double scale) override;
    void step(double tilt, double direction, const ThreeDeeTransform& tableTransform) override;
    ThreeDeeTransform getFormTransform(const ThreeDeeTransform& transform) override;
    void customRender(const ThreeDeeTransform& tableTransform) override;

protected:
    double onBeginFallAndGetShiftZ() override;
    void restoreShiftZ() override;

private:
    double _rad = 0;
    double _stemRad = 0;
    Ref<ThreeDeeCircle> _form;
    Ref<ThreeDeeDisc> _shadow;
    Ref<ThreeDeeDisc> _stem;
    ThreeDeeTransform _rollTransform;
    Vector3D _stemOrient;
};

/// A little milk standing in a cup: its surface shows only within the cup's rim.
class TableMilk : public ThreeDeePart {
public:
    struct Proportions {
        double height = 0;
        double bottomRadius = 0;
        double topRadius = 0;
        double maskHeight = 0;
        double maskRadius = 0;
    };
    struct Colors {
        int bright = 0;
        int top = 0;
        int base = 0;
    };

    TableMilk(const Ref<ThreeDeePoint>& anchor, Proportions proportions, Colors colors);

    void setFormScale(double scale);
    void render(const ThreeDeeTransform& transform);

private:
    Ref<ThreeDeeDisc> _baseDisc;
    Ref<ThreeDeeDisc> _topDisc;
    Ref<ThreeDeeDisc> _brightDisc;
    Ref<ThreeDeeDisc> _brightMask;
    int _fillColor = 0;
    Proportions _proportions;
};

/// A turned vessel, its outline a profile from the foot up: a plate, a bowl or a cup of milk.
class TableObjectWare : public TableObject {
public:
    TableObjectWare(const Ref<ThreeDeePoint>& surfaceAnchor, Ref<ThreeDeePoint> fallAnchor,
                    const ObjPosData& data, std::string type, Ref<Palette> palette);

    double getBaseRad() const override { return _baseRad; }
    void buildForm() override;
    void setFormScale(double scale) override;
    void customRender(const ThreeDeeTransform& tableTransform) override;

protected:
    double onBeginFallAndGetShiftZ() override;
    void restoreShiftZ() override;

private:
    Ref<ThreeDeeDisc> _shadow;
    double _maxRad = 0;
    Ref<ThreeDeeCurvableSleeveWithSegmentedColors> _form;
    std::string _type;
    double _baseRad = 0;
    double _midZ = 0;
    Ref<TableMilk> _milk;
    Ref<BezierPath> _bezShape;
};

} // namespace quillory::letter_t
