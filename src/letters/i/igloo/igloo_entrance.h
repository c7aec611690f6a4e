#pragma once

#include "threedee/sleeves/three_dee_sleeve_bisected.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_i {

class IglooModel;

/// The igloo's tunnel. Its inside shows only through its mouth.
class IglooEntranceSimple : public ThreeDeePart {
public:
    IglooEntranceSimple(const Ref<ThreeDeePoint>& anchor, const IglooModel& model);

    /// Takes the colours "outer", "edge", "inner", "floor" and, for the dark at the far end, "inside".
    void setIglooPalette(const Palette& palette);
    void customRender(const ThreeDeeTransform& transform) override;
    double depth() const override { return _entrySleeve->endCap->depth(); }

protected:
    using MakeSleeve = Ref<ThreeDeeSleeve> (*)(const Ref<ThreeDeePoint>&, Ref<ThreeDeeSleeveLattice>);
    IglooEntranceSimple(const Ref<ThreeDeePoint>& anchor, const IglooModel& model, MakeSleeve makeSleeve);

    int floorSide() const { return _entrySleeve->numSides() - 1; }

    const Ref<ThreeDeeSleeve> _entrySleeve;
    const Ref<ThreeDeeSleeve> _interior;
};

/// A tunnel that may be dipped in water.
class IglooEntranceSubmerged : public IglooEntranceSimple {
public:
    IglooEntranceSubmerged(const Ref<ThreeDeePoint>& anchor, const IglooModel& model);

    /// The colours under water.
    void setAntiPalette(const Palette& palette);
    void setSurfaceZ(double z);

private:
    ThreeDeeSleeveBisected& outside() const { return static_cast<ThreeDeeSleeveBisected&>(*_entrySleeve); }
    ThreeDeeSleeveBisected& inside() const { return static_cast<ThreeDeeSleeveBisected&>(*_interior); }
};

} // namespace quillory::letter_i
