/*
 * Builds the M as an arch and two legs on one moving anchor, then poses and draws them together.
 * The constructor fits the stems to the legs and spreads the arch over two clips, its sides behind
 * the left leg and its face before it. After that, each call of updateAndRender sets the legs'
 * angles, places the anchor, turns and draws the parts, and sorts last.
 */
#include "letters/m/march/letter_marcher.h"

#include "geometry/bezier/bezier_group.h"
#include "letters/framework/letter/display_letter_section.h"

namespace quillory::letter_m {
namespace {

constexpr int BRIDGE_SEGMENTS = 8;
constexpr int BRIDGE_SAMPLES = 9;

/// The arch's curves are sampled finely; its four short straight edges, where it meets the stems, once.
Ref<BezierPath> makeBridgePath(const BezierPath& arch) {
    Ref<BezierPath> path = arch.cloneAsWeighted();
    for (int segment = 0; segment < BRIDGE_SEGMENTS; ++segment) {
        // The indices count on the arch's path having its eight segments in this order; the curved
        // ones are 0, 3, 4 and 7.
        const bool straight = segment == 1 || segment == 2 || segment == 5 || segment == 6;
        path->setDistroForSeg(segment, straight ? 1 : BRIDGE_SAMPLES);
    }
    path->pointDensity = 1;
    return path;
}

} // namespace

// The bridge's anchor hangs on marchAnchor, so the class must go on declaring marchAnchor first.
LetterMarcher::LetterMarcher(const Ref<ThreeDeePoint>& anchor, const BezierGroup& shapes,
                             const MarcherColors& colors)
    : marchAnchor(make<ThreeDeePoint>(anchor)), bridgeAnchor(make<ThreeDeePoint>(marchAnchor)) {
    addBgClip(aftClip);
    addFgClip(foreClip);
    for (int i = 0; i < 2; ++i) {
        _legs[i] = make<LetterMarcherLeg>(marchAnchor, colors.face, colors.side, colors.heel);
        _legs[i]->doDrawShadow(false);
        if (i == 0)
            addPart(_legs[i]);
        else
            addFgClip(_legs[i]);
        addBgClip(_legs[i]->getShadow())->setColor(colors.shadow);
    }

    _bridgePath = makeBridgePath(*shapes.getPath("bridge"));
    bridge = make<DisplayLetterSection>(bridgeAnchor, _bridgePath);
    bridge->arrangePoints(_bridgePath);
    bridge->setThickness(1);
    bridge->setFaceColor(colors.face);
    bridge->setSideColor(colors.side);
    for (const Ref<ThreeDeeLooseShape>& strip : bridge->getSides())
        aftClip->addBgClip(strip);
    foreClip->addBgClip(bridge->getFrontShape());
    updateLegFormsAndBridge(shapes);
}

/// Each stem is moved so that its hip, half way up, lies on the leg's anchor.
void LetterMarcher::updateLegFormsAndBridge(const BezierGroup& shapes) {
    // Clones, because the shifts below move the points and the group's shapes must stay as they
    // are.
    const std::array<Ref<BezierPath>, 2> stems{shapes.getPath("leftLeg")->clone(),
                                               shapes.getPath("rightLeg")->clone()};
    const Bounds bounds = stems[0]->getBounds();
    const double centerX = (bounds.xMin + bounds.xMax) / 2;
    legLength = hipLength = bounds.height() / 2;
    for (int i = 0; i < 2; ++i) {
        // Only the left stem is measured; the right is taken as its mirror image about x = 0. A
        // left centre of -150 puts the right hip at 150.
        const double hipX = i == 0 ? centerX : -centerX;
        // A stem 400 high standing on y = 0 then runs from -200 to 200, the span the leg cuts its
        // rings from.
        stems[i]->shiftPoints(0, hipLength);
        stems[i]->shiftPoints(-hipX, 0);
        _legs[i]->updateForm(hipLength, legLength, stems[i]);
        _legs[i]->setAX(hipX);
        _legs[i]->setAZ(0);
    }
    // Lowers the arch by the half height the stems were shifted, as its own points were not.
    bridgeAnchor->z = -hipLength;
    bridge->arrangePoints(_bridgePath);
}

void LetterMarcher::setThickness(double thickness) {
    if (thickness == _thickness) return;
    _thickness = thickness;
    bridge->setThickness(thickness);
    for (const Ref<LetterMarcherLeg>& leg : _legs)
        leg->setThickness(thickness);
}

void LetterMarcher::updateAndRender(const ThreeDeeTransform& transform,
                                    const std::array<double, 2>& legAngles, double lean,
                                    const PointAnglePair& tumble) {
    marchAnchor->y = tumble.pt.x;
    marchAnchor->z = -tumble.pt.y;
    for (int i = 0; i < 2; ++i)
        _legs[i]->setLegAngle(legAngles[i], lean);
    // The anchor is located with the untipped view, so the tumble's angle turns the letter about
    // this point without moving it.
    marchAnchor->customLocate(transform);

    ThreeDeeTransform tipped = transform;
    tipped.insertRotation(rote3dAboutX(-tumble.ang));
    ThreeDeeTransform bridgeTransform = tipped;
    // At a lean of HALF_PI the stems' tops stand straight up and the arch gets no turn; otherwise
    // it tilts with them.
    bridgeTransform.insertRotation(rote3dAboutX(HALF_PI - lean));
    bridgeAnchor->customLocate(bridgeTransform);
    bridge->customRender(bridgeTransform);

    for (const Ref<LetterMarcherLeg>& leg : _legs) {
        leg->customLocate(tipped);
        // The anchor's height goes along so that the leg can lay its shadow that far below, on the
        // ground.
        leg->customRender(tipped, marchAnchor->z);
    }
    updateDepths();
}

void LetterMarcher::showFootShadows() {
    for (const Ref<LetterMarcherLeg>& leg : _legs)
        leg->doDrawShadow(true);
}

} // namespace quillory::letter_m
