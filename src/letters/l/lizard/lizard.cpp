/*
 * Ties a lizard's simulation to its drawn pieces. A step feeds the finger's pull to the model,
 * moves the model on, and hands its walking distance to the walker, from which the next render
 * places the body. The emerging and the walk's intro each leave a share behind, and the two
 * together set the spacing and posture of the legs.
 */
#include "letters/l/lizard/lizard.h"

#include "display/color_tools.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

/// How far a lizard on the far side of the logs is darkened, as it hangs in their shade.
constexpr double UNDERSIDE_SHADE = 0.45;
/// How far its back turns past edge-on before it is fully in the shade.
constexpr double FACING_TURN = 0.35;

} // namespace

Lizard::Lizard(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, const LizardBuild& build,
               double startDist)
    : _walker(walker), _model(build.numSpinePoints, startDist - LizardFoot::GRIP_X, build.stride),
      _body(anchor, _walker, _model, build.colors), _frontLegs(anchor, _walker, build, LizardLeg::FRONT),
      _backLegs(anchor, _walker, build, LizardLeg::BACK), _fadeColor(build.colors.fade),
      _underneathColor(build.colors.underneath) {
    // One flat list serves for adding, hiding and tinting. The eyes are not in it, because they
    // sit inside the first chunk.
    for (const Ref<DepthContainer>& chunk : _body.getChunks())
        _pieces.push(chunk);
    for (const LizardLegSet* pair : {&_backLegs, &_frontLegs})
        for (const LizardLeg& leg : pair->getLegs())
            for (const Ref<DepthShape>& shape : leg.getShapes())
                _pieces.push(shape);
}

void Lizard::updateFormOnEmerge(const LizardBezierHandler& outline) {
    _emergeProg = outline.getBlendProg();
    // Reads the outline's present blend, so the caller sets that first. The model must reshape
    // before the eyes ask it which way they face.
    _model.updateForm(outline.getBezierGroup(), outline.getRegPoint("eye"));
    _body.updateEyes(_emergeProg);
    _frontLegs.updateOnFormShift(outline);
    _backLegs.updateOnFormShift(outline);
    updateLegSpacing();
}

void Lizard::blendFormForWalkIntro(double prog) {
    _walkIntroProg = prog;
    updateLegSpacing();
    _model.setStepHeightFactor(prog);
    _model.swayIntroProg = prog;
}

void Lizard::updateLegSpacing() {
    _frontLegs.updateSpacing(_emergeProg, _walkIntroProg);
    _backLegs.updateSpacing(_emergeProg, _walkIntroProg);
}

void Lizard::step() {
    if (isBeingDragged()) {
        const Point2d pull = _currTouch->getCoords() - getCenterPoint().vPoint();
        // A pull on screen becomes one in the model's upright space, with y turned over: (3, 4)
        // gives (3, 0, -4).
        _model.stepDragCenterTowardsPoint({pull.x, 0, -pull.y});
    } else {
        _model.stepLoose();
    }
    _model.step();
    _walker.walkDist = _model.getWalkDist();
}

void Lizard::render(const ThreeDeeTransform& view, double pixelsPerUnit) {
    const Point3d dragOffset = _model.getDragOffset() * _dragOffsetScale;
    _body.render(view, dragOffset);

    // The body is rendered first because the legs are handed it. A grown lizard a quarter of the
    // way into its walk has a behindness of 1 * (1 - 0.25) = 0.75.
    const LizardLegSet::Posture posture{.center = LizardModel::CENTER + dragOffset,
                                        .tip = _walkIntroProg * (1 - _footTipFactor),
                                        .behindness = _emergeProg * (1 - _walkIntroProg),
                                        .pixelsPerUnit = pixelsPerUnit};
    _frontLegs.render(_model, _body, posture, view);
    _backLegs.render(_model, _body, posture, view);
}

void Lizard::addToContainer(DepthContainer& container) {
    for (const Ref<DisplayObject>& piece : _pieces)
        container.addPart(piece);
}

void Lizard::setVisible(bool visible) {
    for (const Ref<DisplayObject>& piece : _pieces)
        piece->setVisible(visible);
}

/// The whole lizard takes the shade of its middle, which shows no seam where the band turns under it.
void Lizard::setTintProg(double fade) {
    // There is no shade while the back faces the viewer, and the full 0.45 once the facing falls
    // to -0.35.
    const double shade =
        UNDERSIDE_SHADE * curveScurve(clampToUnit(-centerSampler().getZFacing() / FACING_TURN));
    const double both = 1 - (1 - fade) * (1 - shade);
    // The two tints add up like layers: a fade of 0.5 over a shade of 0.45 gives 1 - 0.5 * 0.55 =
    // 0.725, in a colour about 53% of the way to the fade's. With neither, the test avoids
    // dividing 0 by 0.
    const int color =
        both > 0 ? blendColors(_underneathColor, _fadeColor, fade / (fade + shade)) : _fadeColor;
    for (const Ref<DisplayObject>& piece : _pieces)
        piece->setTint(color, both);
}

bool Lizard::isHitAt(Point2d onStage) const {
    return hitsAny(_body.getChunks(), onStage.x, onStage.y, true);
}

void Lizard::onTouch(const Ref<TouchTracker>& tracker) {
    _currTouch = tracker;
    tracker->grabAt(getCenterPoint().vPoint());
}

void Lizard::onRelease(const Ref<TouchTracker>& tracker) {
    // A finger that another has since replaced may lift without ending the newer drag.
    if (tracker == _currTouch) _currTouch = nullptr;
}

double Lizard::getForwardDrag(const ThreeDeeTransform& view) const {
    // The drag is measured on the screen's axes, so it is turned back through the view and the
    // band's frame at the lizard's origin. The unscaled offset is used, unlike in render.
    return _walker.frameAt(0).turn.pushTransform(view).reverse().getValuesFromPoint(_model.getDragOffset()).x;
}

} // namespace quillory::letter_l
