#pragma once

#include "letters/v/village/village_object.h"

namespace quillory {
class BezierPath;
class Palette;
class ThreeDeeCubeSimple;
class ThreeDeeQuadSleeve;
} // namespace quillory

namespace quillory::letter_v {

/// A house of the village. It tumbles about a point inside it, which stands on its own anchor.
class VillageBuilding : public VillageInteractiveObject {
public:
    VillageBuilding(const Ref<ThreeDeePoint>& floor, Ref<Palette> palette, int shadowColor, int fadeColor);

protected:
    void build() override;
    virtual void buildForm() {}
    double getSwallowVal() const override { return 10; }

    Ref<Palette> _palette;
    Ref<ThreeDeePoint> _tumbleCenter;
};

/// A plain block of a house: a cube, lighter on top.
class VillageBuildingBox : public VillageBuilding {
public:
    using VillageBuilding::VillageBuilding;

    void customRender(const ThreeDeeTransform& transform) override;
    void renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) override;

protected:
    void buildForm() override;
    double getFloorZ() const override { return HALF_SIZE; }

private:
    static constexpr double HALF_SIZE = 24;
    Ref<ThreeDeeCubeSimple> _box;
};

/// A house turned from an outline in square rings: walls, ledges and a roof, in pairs of colours. Pushed, it
/// tips over the edge of its base toward the push, knocks when it is all the way over or swings back through
/// upright, and rocks back when let go.
class VillageBuildingQuadSleeve : public VillageBuilding {
public:
    VillageBuildingQuadSleeve(const Ref<ThreeDeePoint>& floor, std::string_view outline, Ref<Palette> palette,
                              int shadowColor, int fadeColor);

    void resetAppear(double delay) override;
    void customRender(const ThreeDeeTransform& transform) override;
    void renderShadow(Graphics& graphics, const ThreeDeeTransform& transform) override;

    const Ref<ThreeDeeQuadSleeve>& form() const { return _form; }

protected:
    void buildForm() override;
    void stepTip() override;
    void addTipToTempTransform(ThreeDeeTransform& transform) const override;

private:
    void resetColors();
    void fireTipSound(double strength) const;

    Ref<BezierPath> _bezOutline;
    Ref<ThreeDeeQuadSleeve> _form;
    double _tumbleCenterZ = 0;
    double _baseWidth = 0;
    double _tipProg = 0;
    bool _tipAxisIsX = true;
    double _tipAng = 0;
    double _tipAngVel = 0;
};

} // namespace quillory::letter_v
