/*
 * Runs each tail feather as a chain of four linked nodes and draws it as a tube along a curve
 * through them. Stepping pins the first two nodes to the root and angle passed in, and lets the
 * middle and tip trail behind. Rendering only reads where the nodes then stand, so the feathers
 * take their place at the body once a first step has run. The tail gives the same root and angle
 * to all its feathers, and each one's own stored angles place it in the fan.
 */
#include "letters/o/ostrich/ostrich_tail.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "motion/webs/node_chain.h"
#include "runtime/system_config.h"
#include "threedee/tubes/curvable_sleeve_sphere.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

// Values 3 to 5 are settled before the phone test, so a phone at 4 still gets 13 and only one
// below 3 gets 5. The result is never under 5, which keeps the division by sections - 1 in the
// feather's constructor away from zero.
int sleeveSections() {
    switch (SystemConfig::iPadEquivalent) {
    case 5: return 17;
    case 4: return 13;
    case 3: return 8;
    default: break;
    }
    if (SystemConfig::iPadEquivalent >= 6) return 27;
    return SystemConfig::isPhoneOrPod ? 5 : 8;
}

constexpr double ROOT_TILT = -PI / 8;
constexpr double MIDDLE_SHARE = 0.66;
constexpr double TIP_DRAG_LIMIT = 5;
constexpr double END_CURL = 0.5;

} // namespace

// Both angles negate the record's y, and the root's is turned a further 22.5 degrees, so the
// feather leaves the body along one line and bends to end on another. With x = 30 and y = 40 the
// length is 50, the tip lies at about -53 degrees and the middle node 33 out at about -76.
OstrichFeather3d::OstrichFeather3d(const Ref<ThreeDeePoint>& anchor, const ObjPosData& record,
                                   const Ref<CoordTranslator>& translator)
    : ThreeDeePart(anchor), _angToEnd(-std::atan2(record.y, record.x)),
      _rootAng(ROOT_TILT - std::atan2(record.y, record.x)), _distToEnd(std::hypot(record.x, record.y)),
      _swingModel(make<NodeChain>()), _renderBez(NodeChain::getEmptyBezierPathForNumNodes(4)),
      _translator(translator) {
    const double width = record.getActualWidth();
    NodeChain& chain = *_swingModel;
    const Ref<Node> base = chain.addNodeToChain(-5 * std::cos(_rootAng), -5 * std::sin(_rootAng), 0);
    const Ref<Node> root = chain.addNodeToChain(0, 0, 0, base);
    const Ref<Node> middle =
        chain.addNodeToChain(MIDDLE_SHARE * _distToEnd * std::cos(_rootAng),
                             MIDDLE_SHARE * _distToEnd * std::sin(_rootAng), 0.2 * width, root);
    const Ref<Node> tip = chain.addNodeToChain(_distToEnd * std::cos(_angToEnd),
                                               _distToEnd * std::sin(_angToEnd), 0.5 * width, middle);
    chain.fuseCurlAngles();
    chain.setDefaultGrav(0);
    chain.setDefaultVelDrag(0.95);
    chain.setDefaultVelDampen(0.95);
    chain.setDefaultBendK(1);
    chain.setDefaultCompressK(0.5);
    chain.setDefaultStretchK(0.3);
    chain.setDefaultMaxDragVel(INF);
    // Touch is refused on all but the tip, so a finger cannot pull at the nodes that step pins.
    for (const Ref<Node>& node : {base, root, middle})
        node->allowTouch = false;
    tip->dragMagLimit = TIP_DRAG_LIMIT;

    const int sections = sleeveSections();
    _bezierStack = std::make_unique<BezierPointBatch>(sections, true);
    _renderSleeve = addChild(make<ThreeDeeCurvableSleeveSphere>(anchorPoint, sections, true));
    // The radius grows from a sixth of the width at the root to half of it at the tip: 5 to 15 for
    // a width of 30.
    for (int i = 0; i < sections; ++i)
        _renderSleeve->setSegRad(i, width / 6 +
                                        width / 3 * Curves::easeIn(i / static_cast<double>(sections - 1)));
}

OstrichFeather3d::~OstrichFeather3d() = default;

void OstrichFeather3d::configTouch(std::string_view name) {
    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*this),
                                       _swingModel->bind(&NodeSystem::onTouchBegin),
                                       _swingModel->bind(&NodeSystem::onTouchRelease), name);
    _touchHandler->setTranslator(_translator);
}

// There is no handler until configTouch has run, and a call before then does nothing.
void OstrichFeather3d::setTouchActive(bool active) {
    if (!_touchHandler) return;
    _touchHandler->setActive(active);
}

void OstrichFeather3d::step(Point2d root, double angle) {
    NodeChain& chain = *_swingModel;
    // Two pins one unit apart hold a direction as well as a place: turning the body's angle turns
    // the line between them, and the rest of the chain follows.
    chain.getNode(0)->setPin(root - polarToPoint(1, _rootAng + angle));
    chain.getNode(1)->setPin(root);
    // The two free nodes are set down near the root once only. Otherwise they would start from
    // around the origin, where the constructor put them; doing it on each step would wipe out the
    // swing.
    if (!_initFlag) {
        _initFlag = true;
        chain.getNode(2)->setPos(root + polarToPoint(MIDDLE_SHARE * _distToEnd, _rootAng));
        chain.getNode(3)->setPos(root + polarToPoint(_distToEnd, _angToEnd));
    }
    chain.step();
}

void OstrichFeather3d::customRender(const ThreeDeeTransform& transform) {
    NodeSystem::updateBezierPathFromNodeArrayWithEndCurls(*_renderBez, _swingModel->nodes, END_CURL,
                                                          END_CURL);
    // The nodes have moved the curve since the last frame, so it is normalized again before points
    // are read off it.
    _renderBez->initNormalize();
    const PointArray& points = _bezierStack->processNormalizedPoints(*_renderBez);
    for (int i = 0; i < points.count(); ++i)
        _renderSleeve->setSegPos(i, points[i]);
    _renderSleeve->customLocate(transform);
    _renderSleeve->customRender(transform);
}

void OstrichFeather3d::setColor(int color) {
    _renderSleeve->setColor(color);
}

OstrichTail3d::OstrichTail3d(const Ref<ThreeDeePoint>& anchor, const Ref<CoordTranslator>& translator)
    : ThreeDeePart(anchor) {
    const Ref<ObjPosSet> records = DataManager::getObjPosSet("O_ostrichFeathers");
    for (const Ref<ObjPosData>& record : records->getObjects()) {
        auto feather = addChild(make<OstrichFeather3d>(anchorPoint, *record, translator));
        // Touch is set up after make has returned, since the handler is given the feather itself,
        // which must already be shared.
        feather->configTouch(record->label);
        _feathers.push(feather);
    }
}

void OstrichTail3d::step(Point2d root, double angle) {
    for (const Ref<OstrichFeather3d>& feather : _feathers)
        feather->step(root, angle);
}

void OstrichTail3d::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<OstrichFeather3d>& feather : _feathers) {
        feather->customLocate(transform);
        feather->customRender(transform);
    }
}

void OstrichTail3d::setPalette(int color) {
    for (const Ref<OstrichFeather3d>& feather : _feathers)
        feather->setColor(color);
}

void OstrichTail3d::setTouchActive(bool active) {
    for (const Ref<OstrichFeather3d>& feather : _feathers)
        feather->setTouchActive(active);
}

} // namespace quillory::letter_o
