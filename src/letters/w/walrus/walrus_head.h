#pragma once

#include "data/obj_pos_data.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "parts/fur/fuzz_model.h"
#include "parts/fur/fuzz_render.h"
#include "parts/stacked_disc_eye.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class ObjPosSet;
}

namespace quillory::letter_w {

/// One whiskered cheek: a curved pad from the muzzle back to the side of the head, with fur strands along it.
class WalrusJowl : public DepthContainer {
public:
    static constexpr double FUZZ_SCALE = 0.75;
    static constexpr double FUZZ_BASE_RADIUS = 20;
    static constexpr double FUZZ_MOTION = 0.3;

    WalrusJowl(Ref<ThreeDeeCircle> root, Ref<ThreeDeePoint> guideA, Ref<ThreeDeePoint> guideB,
               Ref<ThreeDeePoint> endPoint, int color);

    void updateRender();
    void setIntroProg(double prog);

private:
    Ref<ThreeDeeCircle> _rootCircle;
    Ref<ThreeDeePoint> _curveGuideA, _curveGuideB, _endPoint;
    int _color = 0;
    Ref<BezierPath> jowlCurve;
    Array<Ref<FuzzModel>> fuzzModels;
    Array<Ref<FuzzRenderSimple>> fuzzRenders;
};

/// A curved tusk, from a ball at its root to a ball at its tip, that grows from its root.
class WalrusTusk : public Sprite {
public:
    WalrusTusk(Ref<ThreeDeeCircle> base, Ref<ThreeDeeCircle> curveA, Ref<ThreeDeeCircle> curveB,
               Ref<ThreeDeeCircle> tip, int color);

    void updateRender();
    void setIntroProg(double prog);

private:
    std::array<Ref<ThreeDeeCircle>, 4> _discs;
    int _color = 0;
};

/// The walrus's head: balls joined by curved bridges into one silhouette, a jaw that drops when it roars, two
/// tusks, whiskered cheeks, nostrils, specks and an eye. It bends on its neck about the back of the head, and
/// its front parts move from the shell behind the letter to the one in front once it is mostly out.
class WalrusHeadForm : public ThreeDeePartAlias {
public:
    static constexpr double TUSK_DEPTH = 60;
    static constexpr double MOUTH_DEPTH = 60;
    static constexpr double NOSTRIL_RADIUS = 11;
    static constexpr double NOSTRIL_TILT = PI / 16;
    static constexpr double NOSTRIL_SPREAD = 7;
    static constexpr double SHELL_SWITCH = 0.6;
    static constexpr double ROAR_TURN = -PI / 4;

    WalrusHeadForm(double scale, const Ref<ThreeDeePoint>& anchor, DepthContainer& innerShell,
                   DepthContainer& outerShell, const Palette& palette);

    void setIntroProg(double prog);
    void setNeckRote(double angle) { _neckRote = angle; }
    /// Roar progress 0..1: the jaw is widest at the middle.
    void setRoar(double prog);
    void customRender(const ThreeDeeTransform& transform) override;

    Array<Ref<DisplayObject>> getHitForms() const { return {headFore, headAft, nose}; }

    bool frontPartsInFront() const { return movedToOuterShell; }
    bool mouthShows() const { return mouthHole->visible(); }
    double tuskScale() const;
    int currentJawColor() const { return jawColor; }
    Point2d headAftOffset() const { return {headAft->aX(), headAft->aZ()}; }
    double roarTurn() const { return _roarRote; }
    /// How far the eye stands out of the forehead toward the viewer, as a share of the forehead's radius.
    double eyeFacing() const { return (headFore->anchorPoint->py - _eye->anchorPoint->py) / headFore->r; }

private:
    Ref<ThreeDeeCircle> makeSphere(std::string_view name, int color, double depth, bool addToShell);
    Ref<ThreeDeePoint> makePoint(std::string_view name, double depth);
    void addSpeck(const ObjPosData& speck, int color);
    void setCheekY(const ThreeDeeCircle& circle, ThreeDeePoint& point, const ThreeDeePoint& endPoint) const;
    Ref<WalrusTusk> makeTusk(int color, double depth);
    void makeNostrils(int color);
    void makeEye(const Palette& palette);
    void moveFrontPartsToOuterShell();
    void renderEye(const ThreeDeeTransform& turned);
    void drawBridges();

    double _scale = 1;
    double _neckRote = 0;
    double EYE_ROTE_Y = 0;
    double EYE_ROTE_Z = 0;
    Array<Ref<ThreeDeeCircle>> _spheres;
    std::array<Ref<WalrusJowl>, 2> _jowlSets; ///< The back cheek, then the front one.
    ThreeDeePointList _allPoints;
    Ref<ThreeDeeCircle> headFore, nose, noseBridge, headAft, neckBase;
    Ref<ObjPosSet> formGuide;
    std::array<Ref<WalrusTusk>, 2> _tusks; ///< The dark one behind, then the light one in front.
    std::array<Ref<ThreeDeeDisc>, 2> _nostrils;
    Array<Ref<ThreeDeeDisc>> _specks;
    Ref<StackedDiscEye> _eye;
    Ref<ObjPosData> neckBaseBlendPos, neckBasePos;
    DepthContainer* _innerShell = nullptr;
    DepthContainer* _outerShell = nullptr;
    Ref<ThreeDeePoint> fulcrumPoint;
    Ref<ThreeDeePoint> roteCenter;
    Point2d headAftBlendPoint;
    bool movedToOuterShell = false;
    int baseColor = 0;
    Ref<ObjPosDataBlended> jawCoords;
    Ref<ThreeDeeCircle> jaw;
    double _roarRote = 0;
    Ref<ThreeDeeCircle> jawBase;
    int jawFinalColor = 0;
    int jawColor = 0;
    Ref<Shape> _jawBridgeShape = make<Shape>();
    Ref<Shape> _bridgeShape = make<Shape>();
    Ref<ThreeDeeCircle> mouthHole;
    Ref<ThreeDeePoint> _frontEndPoint;
};

} // namespace quillory::letter_w
