#pragma once

#include "letters/k/kettle/kettle_paths.h"
#include "letters/k/kettle/kettle_shine.h"
#include "letters/k/kettle/kettle_widths.h"
#include "letters/k/kettle/lid_drop_model.h"
#include "letters/k/kettle/steam_source.h"
#include "threedee/forms/three_dee_disc_linear_stack.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "touch/touch_handler.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_k {

/// A kettle whose lid drops on from above and can be lifted. Under a finger it swells, rattles, steams and
/// whistles.
class Kettle : public ThreeDeePart {
public:
    /// Steam is tinted toward `fadeColor`.
    Kettle(const Ref<ThreeDeePoint>& anchor, double scale, int fadeColor);

    /// Shows from the next `setIntro` or `setOutro`.
    void setPalette(Ref<Palette> palette) { _palette = std::move(palette); }
    /// From a one-coloured body and spout, the handle grows and the colours part.
    void setIntro(double prog);
    /// Handle and spout draw in, leaving a one-coloured body and lid.
    void setOutro(double prog);
    void lockDownLid() { _lidDrop.lockDown(); }

    void setTouchActive(bool active);
    bool isBeingTouched() const { return spoutActivated() || _lidTouch.isEngaged(); }
    bool lidIsSettled() const { return _lidDrop.isSettled(); }

    void step(const ThreeDeeTransform& view);
    void customRender(const ThreeDeeTransform& view) override;

private:
    using Tube = ThreeDeeCurvableSleevePseudoDiscCapped;
    static constexpr double COOLING_FRAMES = 30;

    void stackParts();
    void stackLidAndBody(bool openingShows);
    void setColorContrast(double contrast);
    void setHandleRenderProg(double prog);
    void setSpoutLength(double length);
    void setBodyTransform(double swell);
    void setSpoutTransform(double straightness);

    void onLidTouch(const Ref<TouchTracker>& tracker) { tracker->setOffset(0, -_lidDrop.getZ()); }
    bool spoutActivated() const { return _bodyTouch.isEngaged() || _spoutTouch.isEngaged(); }
    void stepBoiling();
    void stepLid();
    void stepSpout();
    void stepLidSteam();
    bool lidMaySteam() const { return _lidHasSettled || _bodyTouch.isEngaged(); }
    double getLidOpenness() const;
    void sustainSounds(double lidOpenness) const;
    void reportAttention() const;

    KettlePaths _paths;
    CurveHandlerSpoutWidth _spoutWidth;
    CurveHandlerHandleWidth _handleWidth;
    Ref<Palette> _palette;

    /// Rises with the opening as the body swells.
    Ref<ThreeDeePoint> _centerPoint = make<ThreeDeePoint>(anchorPoint);
    Ref<ThreeDeeDiscLinearStack> _body;
    Ref<ThreeDeeDiscLinearStack> _lid;
    Ref<Tube> _spout;
    Ref<Tube> _handleAft;
    Ref<Tube> _handleFore;
    Ref<KettleShine> _bodyShine;
    Ref<KettleShine> _lidShine;
    Ref<KettleShine> _spoutShine;
    Ref<KettleShine> _handleShine;

    Ref<Sprite> _lidSteamAft = make<Sprite>();
    Ref<Sprite> _lidSteamFore = make<Sprite>();
    Ref<Sprite> _spoutSteamClip = make<Sprite>();
    SteamSource _lidSteam;
    SteamSource _spoutSteam;

    TouchHandler _lidTouch{*this, TouchInterface::fromDispObj(*_lid), bind(&Kettle::onLidTouch), {}, "lid"};
    TouchHandler _bodyTouch{*this, TouchInterface::fromDispObj(*_body), {}, {}, "body"};
    TouchHandler _spoutTouch{*this, TouchInterface::fromDispObj(*_spout), {}, {}, "spout"};

    LidDropModel _lidDrop;
    ProgCounter _boiling{COOLING_FRAMES};
    ProgCounter _straightening{COOLING_FRAMES};
    double _flutterPhase = 0;
    double _bodyRise = 0; ///< How far swelling has lifted the opening.
    double _outroProg = 0;
    int _lastOpeningSide = 0;
    bool _spoutChanged = false;
    bool _lidHasSettled = false; ///< Its first drop is over.
};

} // namespace quillory::letter_k
