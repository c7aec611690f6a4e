#pragma once

#include "letters/z/zebra/zebra_part.h"

namespace quillory {
class Palette;
class StackedDiscEye;
class ThreeDeeDisc;
class ThreeDeeHoleNoMask;
} // namespace quillory

namespace quillory::letter_z {

class EyelidForm;

/// The zebra's eye: a round eyeball under a pair of lids, shut while it sleeps, blinking once open.
class ZebraEye : public ZebraPart {
public:
    ZebraEye(const Ref<ThreeDeePoint>& anchor, double radius, const Palette& eyePalette, int lidTint);

    void customRender(const ThreeDeeTransform& transform) override;
    /// The eyeball's base, which a finger touches to look into the eye.
    Ref<ThreeDeeDisc> getHitForm() const;
    void setRote(double angle) { _rote = angle; }
    void setOpen(double open);
    /// A blink's progress: the lids shut over its first half and reopen over the second.
    void setBlink(double prog);
    const EyelidForm& eyelid() const { return *_eyelid; }

private:
    void updateOpen();

    Ref<StackedDiscEye> _form;
    Ref<EyelidForm> _eyelid;
    double _rote = 0;
    double _blinkProg = 1;
    double _currOpenVal = 0;
};

/// A round hole in the front of the muzzle.
class ZebraNostril : public ZebraPart {
public:
    ZebraNostril(const Ref<ThreeDeePoint>& anchor, double radius, const Palette& nostrilPalette);

    void customRender(const ThreeDeeTransform& transform) override;

    Ref<ThreeDeeHoleNoMask> hole;
};

} // namespace quillory::letter_z
