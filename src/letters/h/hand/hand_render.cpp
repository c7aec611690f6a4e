/*
 * Draws the palm, wrist and fingers from the hand model's present pose and carries the stitch rows
 * along with the palm. The constructor lends the wrist shape to the model for hit tests and
 * converts the seams to palm space, so that afterwards a row needs just the palm's pose to follow
 * it. An update reads the model without stepping it, so the model has to be stepped first for the
 * picture to be current.
 */
#include "letters/h/hand/hand_render.h"

#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"
#include "motion/path_fitting.h"

namespace quillory::letter_h {

namespace {

constexpr int PALM_STEPS = 100;
constexpr int WRIST_STEPS = 50;
constexpr double STITCH_SPACING = 10;

/// In the drawing's units. The wrist runs straight for its length, and is then rounded off.
constexpr double WRIST_LENGTH = 100;
constexpr double WRIST_RADIUS = 85;
constexpr double WRIST_CURVE = 50;

} // namespace

HandRender::HandRender(Ref<HandModel> model, const BezierGroup& drawing, double scale, const Palette& palette)
    : _model(std::move(model)), _scale(scale), _color(palette.getColor("base")) {
    _model->setWristForm(*_wrist);
    // Children stack in the order they are added: palm and wrist from the field initialisers, then
    // the fingers, and the stitches last so that they lie on top.
    for (const auto& finger : _model->getFingerModels())
        _fingerRenders.push(addChild(make<FingerRender>(finger, _color)));

    const int thread = palette.getColor("stitch");
    // The wrist's seam has to stay at the end of this list, because drawWrist shows and hides the
    // last set.
    for (const auto name : {"stitchA", "stitchB", "stitchC", "stitchD", "stitchE", "stitchF"}) {
        const auto seam = _model->toPalmSpace(*drawing.getPath(name));
        _stitchSets.push(addChild(make<HandStitchSet>(*seam, thread, STITCH_SPACING)));
    }
}

void HandRender::update() {
    renderPalm();
    if (_drawWrist) renderWrist();
    for (const auto& finger : _fingerRenders)
        finger->render();
    for (const auto& stitches : _stitchSets)
        stitches->updatePos(_model->getPalm());
}

void HandRender::renderPalm() {
    const BezierPath& outline = _model->getPalmPath();
    Graphics& graphics = _palm->graphics();
    // The outline gives its starting vertex as a fraction, so 0.25 becomes vertex 25 of the 100
    // steps.
    graphics.setFirstRenderVertex(roundToInt(outline.initialVertexFrac * PALM_STEPS));
    graphics.clearAndFill(_color);
    outline.simpleDraw(graphics, PALM_STEPS);
    graphics.endFill();
}

/// The wrist leaves the palm along its outline on the right, and returns to it on the left.
void HandRender::renderWrist() {
    const Point2d joint = _model->getPalm().pt;
    const double angle = angleBetweenPoints(joint, _model->getWristBase());
    // The angle points from the wrist's base to the joint, so subtracting goes back along the
    // wrist to its far end. At a scale of 0.5 the wrist is 50 long and reaches 42.5 to either
    // side.
    const Point2d center = joint - polarToPoint(WRIST_LENGTH * _scale, angle);
    const Point2d side = polarToPoint(WRIST_RADIUS * _scale, angle + HALF_PI);
    const double curve = WRIST_CURVE * _scale;

    const auto joinPalm = [&](BezierPathPoint& point, std::string_view label) {
        // Taking over the palm's own labelled point makes the wrist start where the palm's outline
        // is on this frame. Its handle length is then set to suit the wrist.
        point.matchState(*_model->getPalmPath().getPointByLabel(label));
        point.setBezierLength(curve);
    };
    joinPalm(*_wristOutline->getPoint(0), "wristConnectRight");
    // The outline runs away from the palm on one side and back on the other, so the two far points
    // face opposite ways.
    placeSmoothPoint(*_wristOutline->getPoint(1), center + side, angle + PI, 2 * curve, 2 * curve);
    placeSmoothPoint(*_wristOutline->getPoint(2), center - side, angle, 2 * curve, 2 * curve);
    joinPalm(*_wristOutline->getPoint(3), "wristConnectLeft");
    _wristOutline->rebuild();

    Graphics& graphics = _wrist->graphics().clearAndFill(_color);
    BezierUtil::drawPathFromBezierChain(graphics, *_wristOutline, WRIST_STEPS);
}

void HandRender::drawWrist(bool draw) {
    _drawWrist = draw;
    _stitchSets.last()->setVisible(draw);
    // An update merely skips a hidden wrist, so the last drawing would stay in view if it were not
    // cleared here.
    if (!draw) _wrist->graphics().clear();
}

void HandRender::setStitchesFade(double alpha) {
    for (const auto& stitches : _stitchSets)
        stitches->setAlpha(alpha);
}

} // namespace quillory::letter_h
