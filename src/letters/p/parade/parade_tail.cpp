#include "letters/p/parade/parade_tail.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bounds.h"
#include "letters/p/parade/parade_member.h"
#include "motion/webs/node.h"
#include "timing/curves.h"

namespace quillory::letter_p {

namespace {

/// The tail is drawn so that its base disc spans a stem 260 wide. A marcher's stem is 95 wide in its walk
/// drawing, which is laid out at 0.7 and then worn at the marcher's own scale, so the tail shrinks by the
/// same steps and stays a stem's width at its root.
constexpr double DRAWN_STEM_WIDTH = 260;
constexpr double WALK_STEM_WIDTH = 95;
constexpr double WALK_DRAWING_SCALE = 0.7;

constexpr double BASE_RADIUS = 130;
constexpr double NODE_RADIUS = 60;
constexpr std::array<double, 5> NODE_XS{0, -25, -150, -225, -550};
constexpr double START_SHIFT_X = -1000;
constexpr double ROOT_FRACTION = 0.675;
constexpr double ROOT_PIN = 5;
constexpr double SECOND_PIN = 50;
constexpr double BACKWARD_PUSH = -0.5;
constexpr double GRAVITY = 2;
constexpr double DISC_SQUASH = 0.75;
constexpr double CROWDING = 0.667;

} // namespace

void ParadeTail::configForms(ParadeMember& member, double scale, const Palette& palette) {
    _tailScale = scale * WALK_DRAWING_SCALE * WALK_STEM_WIDTH / DRAWN_STEM_WIDTH;
    member.addBgClip(_renderShell);
    const int dark = palette.getColor("dark");
    const int light = palette.getColor("light");
    for (int i = 0; i < NUM_DISCS; ++i) {
        const double radius =
            _tailScale * BASE_RADIUS * (1 - curveEaseIn(static_cast<double>(i) / NUM_DISCS));
        const Ref<Shape> disc = makeCircleShape(i % 2 == 0 ? dark : light, radius);
        _renderShell->addBgClip(disc, 0);
        _forms.push(disc);
    }

    Ref<Node> previous;
    for (const double x : NODE_XS)
        previous = _nodeChain->addNodeToChain(_tailScale * x, 0, _tailScale * NODE_RADIUS, previous);
    _nodeChain->shiftNodes(_tailScale * START_SHIFT_X, 0);
    _nodeChain->setDefaultPhysics();
    _nodeChain->setDefaultBendK(0.5);
    // Scaled with the tail, so that it sags and streams by the same share of its length.
    _nodeChain->setDefaultGrav(_tailScale * GRAVITY);
    _nodeChain->setDefaultVelDrag(0.97);
    _nodeChain->setDefaultVelDampen(0.97);
    _nodeChain->setDefaultStretchK(0.75);
    _nodeChain->setDefaultCompressK(0.1);
    _nodeChain->setDefaultBounds({-INF, -INF, INF, 0});
    _bezierSpine = NodeSystem::getEmptyBezierPathForNumNodes(_nodeChain->numNodes());
}

/// The tail works in the marcher's parent's frame, without the drag, so a dragged stem moves through it.
void ParadeTail::pinToStem() {
    const double x = member().getOffsetX();
    const double y = member().getOffsetY();
    _renderShell->setPosition({-x, -y});
    const PointAnglePair at = member().getAttachPointAtFrac(false, ROOT_FRACTION);
    const Point2d root = Point2d{x, y} + at.pt;
    const double out = at.ang + HALF_PI;
    _nodeChain->getNode(0)->setPin(root - polarToPoint(_tailScale * ROOT_PIN, out));
    _nodeChain->getNode(1)->setPin(root - polarToPoint(_tailScale * SECOND_PIN, out));
}

void ParadeTail::updateRender() {
    pinToStem();
    NodeSystem::updateBezierPathFromNodeArrayWithEndCurls(*_bezierSpine, _nodeChain->nodes, 0, 1);
    _bezierSpine->initNormalize();
    for (int i = 2; i < _nodeChain->numNodes(); ++i) {
        Node& node = *_nodeChain->getNode(i);
        node.setVel(node.getVel() + Point2d{_tailScale * BACKWARD_PUSH, 0});
    }
    _nodeChain->step();

    for (int i = 0; i < NUM_DISCS; ++i) {
        const double w = static_cast<double>(i) / (NUM_DISCS - 1);
        const double u = blendNumbers(w, curveEaseOut(w), CROWDING);
        const PointAnglePair at = _bezierSpine->getPointAndAngleAtFrac(0.02 + 0.97 * u);
        Shape& disc = *_forms[i];
        disc.setPosition(at.pt);
        disc.setScaleX(DISC_SQUASH);
        disc.setRadRote(at.ang);
    }
}

} // namespace quillory::letter_p
