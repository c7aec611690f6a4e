#pragma once

#include "letters/z/zipper/zee_decoration.h"
#include "runtime/invoker.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class DisplayObject;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_z {

class HeadTwistSource;
class ZebraCrest;
class ZebraEar;
class ZebraEye;
class ZebraLip;
class ZebraNostril;
class ZebraPart;
class ZebraRender;
class ZebraTeeth;
class ZeeModelZebra;

/// The zebra's features, placed on the body every frame in the body's own terms, so that they follow it as
/// it inflates, tilts and opens its mouth: an eye, a nostril, two ears, two rows of teeth, two lips and the
/// mane. It also blinks the eye and holds the eye and mouth touches.
class ZebraDecorations : public ZeeDecoration {
public:
    static constexpr double BLINK_LENGTH = 23;

    ZebraDecorations(const Ref<ThreeDeePoint>& anchor, Ref<ZeeModelZebra> model, const ZebraRender& render,
                     double thickness, TouchHandler::Callback onEyeTouch, Ref<Palette> palette,
                     Watch<HeadTwistSource> twist, Ref<ThreeDeeLooseShape> topCap,
                     Ref<ThreeDeeLooseShape> bottomCap);

    void setTouchActive(bool on);
    void setEyeTouchActive(bool on);
    void setMouthTouchActive();
    void step() override;
    void setIntro(double prog) override;
    void setTeethReveal(double reveal);
    void customRenderWithHeadTwist(const ThreeDeeTransform& transform, double twist, double pivotX,
                                   bool mouthOpen);
    void setEyeOpen(double open);
    void setAllowBlink(bool allow) { allowBlink = allow; }

    /// Where the eye is, in the zebra's plane with y up, and how large it shows.
    PointAnglePair getEyePos() const;
    double getEyeVizRad() const;
    /// Where the two edges of the mouth meet, as a node of either edge.
    void setMouthCornerIndex(int index);
    const ZebraTeeth& getTopTeeth() const { return *_topTeeth; }
    const ZebraTeeth& getBottomTeeth() const { return *_btmTeeth; }
    double getEarTransmitVel() const;
    int earTwistDir() const;
    bool earBeingTugged() const;
    bool mouthIsBeingTouched() const { return _mouthTouchHandler->isEngaged(); }
    /// 1 twitches the near ear, any other side the far one.
    void twitchEar(double amount, int side);

    const Array<Ref<ZebraPart>>& foreParts() const { return _foreParts; }
    const Array<Ref<ZebraPart>>& midParts() const { return _midParts; }
    const Array<Ref<ZebraPart>>& aftParts() const { return _aftParts; }
    const Array<Ref<ThreeDeeLooseShape>>& forePieces() const { return _forePieces; }

private:
    void placeOnFace(ZebraPart& part, ZeeProgs progs, double depth, double twist, double pivotX) const;

    Ref<ZebraEye> _eye;
    Ref<ZebraNostril> _nostril;
    Ref<ZebraEar> _foreEar, _aftEar;
    Ref<ZebraTeeth> _topTeeth, _btmTeeth;
    Ref<ZebraLip> _topLip, _btmLip;
    Ref<ZebraCrest> _crest;
    ZeeProgs _eyeProgs, _nostrilProgs, _earProgs;
    Ref<TouchHandler> _eyeTouchHandler;
    Ref<TouchHandler> _mouthTouchHandler;
    ThreeDeeTransform _twistTransform;
    ProgCounter _blinkCounter{BLINK_LENGTH};
    CounterWithVariation _blinkPauseCounter{200, 150};
    bool allowBlink = true;
    Array<Ref<ZebraPart>> _foreParts, _midParts, _aftParts;
    Array<Ref<ThreeDeeLooseShape>> _forePieces;
};

} // namespace quillory::letter_z
