#pragma once

#include "letters/i/igloo/igloo_entrance.h"
#include "letters/i/igloo/igloo_model.h"

namespace quillory::letter_i {

/// The small igloo that rides the iceberg, and is ducked with it. Its bricks are only painted on.
class IglooSubmerged : public ThreeDeePart {
public:
    explicit IglooSubmerged(const Ref<ThreeDeePoint>& anchor);

    /// The colours above and under water. Each palette holds the two palettes "brick" and "entrance".
    void setPalette(const Palette& palette);
    void setAntiPalette(const Palette& palette);
    void setSurfaceZ(double z);
    void setScale(double scale) { _frame.setScale(scale); }

    void customRender(const ThreeDeeTransform& transform) override;

private:
    IglooModel _frame;
    Ref<ThreeDeeSleeveBisected> _dome = make<ThreeDeeSleeveBisected>(anchorPoint, _frame.domeLattice);
    Ref<IglooEntranceSubmerged> _entrance = make<IglooEntranceSubmerged>(anchorPoint, _frame);
};

} // namespace quillory::letter_i
