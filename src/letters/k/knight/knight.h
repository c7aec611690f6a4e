#pragma once

#include "letters/k/knight/gallop.h"
#include "letters/k/knight/helmet_trim.h"
#include "letters/k/knight/knight_face.h"
#include "letters/k/knight/knight_head_oval.h"
#include "letters/k/knight/knight_visor.h"
#include "letters/k/knight/plume/knight_plume.h"
#include "letters/k/knight/swivel_handler.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/three_dee_maths.h"

namespace quillory::letter_k {

/// A knight's head in its helmet, facing +x and bobbing as if on horseback. The child can knock on it, lift
/// the visor and pluck the plume.
class Knight : public ThreeDeePart {
public:
    explicit Knight(const Ref<ThreeDeePoint>& anchor);

    void setPalette(const Palette& palette);
    void setTouchActive(bool active);
    void setLookback(double amount) { _face->setLookback(amount); }

    // Growing out of a plain oval, and going back into one. The amounts run from 0 to 1.
    void setGallopStrength(double strength) { _gallop.strength = strength; }
    void setPlumeLength(double length) { _plume->setLength(length); }
    void setCrestHeight(double height);
    void setVisorsProg(double jut);
    void setHeadSolid(bool solid) { _head->setSolid(solid); }
    void lockPlumageToFront(bool locked) { _plume->lockFeathersToFront(locked); }

    // Preparing to be seen from above. None of these is undone.
    void lockVisorShut() { _visorLocked = true; }
    void movePlumeBaseToFront();
    void moveCollarToBack() { addBgClip(_collar.fore, 1); }

    bool visorIsSettled() const;
    bool allPetalsRetracted() const { return _plume->allPetalsRetracted(); }
    /// Radii on screen.
    double getPlumeBaseViewRad() const { return CircleForm(*_plumeBase->disc2).radius; }
    double getBodyVizRad() const { return CircleForm(*_head->oval).radius; }

    void step(const ThreeDeeTransform& view);
    void customRender(const ThreeDeeTransform& view) override;

private:
    void stackParts();
    void stepVisor();
    void soundVisor(double turn) const;
    void onTopVisorTouch();
    void knock() const;
    double getTouchAngleFromHinge() const;
    void locateRig(const ThreeDeeTransform& view);
    void renderPlume();

    Ref<ThreeDeePoint> _gallopPoint = make<ThreeDeePoint>(anchorPoint);
    Ref<ThreeDeePoint> _centerPoint;
    Ref<ThreeDeePoint> _collarPoint;
    Ref<ThreeDeePoint> _hingePoint;

    KnightVisor _topVisor{_centerPoint};
    KnightVisor _bottomVisor{_centerPoint};
    KnightCollar _collar;
    KnightCrest _crest;
    Ref<KnightHeadOval> _head;
    Ref<KnightDotStrip> _dotStrip;
    Ref<KnightHinge> _hinge;
    Ref<KnightFace> _face = make<KnightFace>(_centerPoint);
    Ref<KnightPlume> _plume;
    Ref<HollowCylinder> _plumeBase; ///< The short tube that holds the feathers.
    Ref<Sprite> _plumeBaseFore = make<Sprite>();
    Ref<Sprite> _plumeBaseAft = make<Sprite>();

    TouchHandler _visorTouch{*this, TouchInterface::fromDispObj(*_topVisor.fore),
                             bind(&Knight::onTopVisorTouch), bind([this] { _swivel.onDragRelease(); }),
                             "visor"};
    TouchHandler _headTouch{*this, TouchInterface::fromDispObj(*_head), bind(&Knight::knock), {}, "helmet"};

    Gallop _gallop;
    SwivelHandler _swivel;
    ThreeDeeTransform _currTransform; ///< The view, with the gallop and the pull on the plume.
    double _shownVisorAngle = 0;
    double _grabAngleOffset = 0;
    bool _visorLocked = false;
};

} // namespace quillory::letter_k
