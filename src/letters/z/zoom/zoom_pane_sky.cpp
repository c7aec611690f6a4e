/*
 * Draws a ring of the zoom as a disc of sky with puffy clouds at several depths, cut to the disc
 * by a mask. Each cloud is a fixed heap of circles made once; on each update its points are
 * projected again and the puffs that can be seen are redrawn. updateRender first works out the
 * disc, its mask and bounds, then hands each cloud a PuffView that tells it which puffs to leave
 * out. configDisc has to run before updateRender, which uses the petals it makes.
 */
#include "letters/z/zoom/zoom_pane_sky.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "display/mask_bridge.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/system_config.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double CLOUD_SPREAD = 8;
constexpr double CLOUD_DEPTH_SPREAD = 2;
constexpr double CLOUD_SIZE = 400;
constexpr double PUFF_SIZE = 40;
constexpr double CLOUD_SHADE = 0.05;
constexpr double SKY_TILT_SHARE = 0.5;
constexpr double CLOUD_TILT_SHARE = 0.3;
/// A puff this near the edge of what hides it may still tint the edge's soft pixels.
constexpr double EDGE_MARGIN = 4;

/// The part of a box, in the space of `object`, that the frame shows. Flying through the sky, the disc grows
/// far past the frame, and the puffs beyond it need no drawing.
Bounds onscreenPartOf(const Bounds& box, const DisplayObject& object) {
    const double w = FrameBounds::width;
    const double h = FrameBounds::height;
    if (w <= 0 || h <= 0) return box;
    Bounds frame = Bounds::cleared();
    // The object may be turned or scaled, so all four corners are mapped and the box around them
    // is taken.
    for (const Point2d corner : {Point2d{0, 0}, Point2d{w, 0}, Point2d{0, h}, Point2d{w, h}})
        frame.integratePoint(FrameBounds::frameSpaceToLocal(object, corner));
    return {std::max(box.xMin, frame.xMin), std::max(box.yMin, frame.yMin), std::min(box.xMax, frame.xMax),
            std::min(box.yMax, frame.yMax)};
}

} // namespace

void ZoomCloudNode::setPoint(Ref<ThreeDeePoint> p) {
    point = std::move(p);
    point->setCoords(pos);
}

void ZoomCloudNode::draw(Graphics& g) const {
    g.beginFill(fillColor);
    g.drawCircle(point->vx, point->vy, point->depth() * rad);
}

ZoomCloud::ZoomCloud(const Ref<ThreeDeePoint>& anchor, int countX, int countY, int countZ, int lightColor,
                     int darkColor)
    : ThreeDeeElement(anchor) {
    const ThreeDeeTransform tilt{rote3dAboutZ(PI / 8)};
    for (int i = 0; i < countX; ++i)
        for (int j = 0; j < countY; ++j)
            for (int k = 0; k < countZ; ++k) {
                // One candidate per grid cell, jittered by up to half a cell and centred on zero:
                // with countX = 7, x runs from about -3.25 to 3.25.
                const double x = i + 0.25 + (randomFraction() - countX) / 2;
                const double y = j + 0.25 + (randomFraction() - countY) / 2;
                const double z = k + 0.25 + (randomFraction() - countZ) / 2;
                const double d = point3dLength({x / countX, y / countY, z / countZ});
                // Dividing by the counts turns the grid into an ellipsoid of radius 0.5, and this
                // cuts off its corners.
                if (d >= 0.5) continue;
                // b is 1 at the middle and nears 0 at the rim, so outer puffs are smaller and are
                // pulled inward. At d = 0.375, b is 0.25, the offset shrinks to about 0.71 and the
                // radius is 200 to 240.
                const double b = 1 - 2 * d;
                const Point3d pos = tilt.getValues(x, y, z) * (std::pow(b, 0.25) * CLOUD_SIZE);
                const double radius = (4 * std::sqrt(b) + 3 + randomFraction()) * PUFF_SIZE;
                // Shade depends on height before the tilt: none at z >= 0, 0.025 at z = -0.5 and
                // the full 0.05 from z = -1 down.
                const int color = blendColors(lightColor, darkColor, CLOUD_SHADE * (1 - clampToUnit(z + 1)));
                nodeObjects.push(make<ZoomCloudNode>(pos, color, radius));
            }
    nodePoints = ThreeDeePointBatch(anchorPoint, nodeObjects.count());
    for (int n = 0; n < nodeObjects.count(); ++n)
        nodeObjects[n]->setPoint(nodePoints[n]);
    // Drawing every puff once makes room for them all, so that later frames draw without allocating.
    for (const Ref<ZoomCloudNode>& node : nodeObjects)
        node->draw(graphics());
    graphics().clear();
}

void ZoomCloud::customRender(const ThreeDeeTransform& transform, const PuffView& view) {
    nodePoints.customLocate(transform);
    // Puffs are sorted once, after the first projection has given them depths. Smaller depth means
    // farther away, so far puffs are drawn first. Each node holds its own point, so reordering the
    // nodes does not disturb nodePoints.
    if (!_depthsSet) {
        _depthsSet = true;
        for (const Ref<ZoomCloudNode>& node : nodeObjects)
            node->fixDepth();
        nodeObjects.sortOn([](const Ref<ZoomCloudNode>& node) { return node->sortDepth; });
    }
    Graphics& g = graphics();
    g.clear();
    const auto seen = [&view](const ThreeDeePoint& p, double radius) {
        // A puff must touch the box and the sky circle and must not lie wholly inside a hidden
        // circle. For a hidden radius of 200, a puff of radius 30 is skipped only within 166 of
        // the centre. A hidden radius of 0 skips no visible puff.
        const Point2d at = p.vPoint();
        return view.box.coordsAreWithinWithMargin(at.x, at.y, radius) &&
               pointDistance(at, view.sky.center) < view.sky.radius + radius + EDGE_MARGIN &&
               std::ranges::none_of(view.hidden, [&](const EyeCircle& hidden) {
                   return pointDistance(at, hidden.center) + radius + EDGE_MARGIN <= hidden.radius;
               });
    };
    if (SystemConfig::iPadEquivalent < 4)
        g.setCircleResolution(0.5);
    else if (SystemConfig::iPadEquivalent == 4)
        g.setCircleResolution(0.75);
    for (const Ref<ZoomCloudNode>& node : nodeObjects) {
        const ThreeDeePoint& p = *node->point;
        if (seen(p, p.depth() * node->rad)) node->draw(g);
    }
    g.endFill();
    g.setCircleResolution(1);
}

ZoomPaneSky::ZoomPaneSky(const Colors& colors)
    : ZoomPaneDisc(colors.disc), _cloudColorLight(colors.cloudLight), _cloudColorDark(colors.cloudDark),
      _petalColor(colors.petal) {
    setBgGradient(colors.gradient);
    addFgClip(_cloudShell);
    addFgClip(_maskDisc);
}

void ZoomPaneSky::buildObjects() {
    _perspex = 1000;
    _clouds.clear();
    const Ref<ObjPosSet> map = DataManager::getObjPosSet("Z_zoomCloudMap");
    for (const Ref<ObjPosData>& object : map->getObjects())
        _clouds.push(makeCloud(*object));
    _clouds.sortOn([](const Ref<ZoomCloud>& cloud) { return cloud->aY(); });
    for (const Ref<ZoomCloud>& cloud : _clouds)
        _cloudShell->addChild(cloud);
}

Ref<ZoomCloud> ZoomPaneSky::makeCloud(const ObjPosData& object) {
    const Point3d c = get3dCoordsFromObjPos(object);
    auto cloud = make<ZoomCloud>(_anchorPoint, 7, 3, 3, _cloudColorLight, _cloudColorDark);
    cloud->setCoords(CLOUD_SPREAD * c.x, CLOUD_DEPTH_SPREAD * c.y + _paneLength / 2, CLOUD_SPREAD * c.z);
    return cloud;
}

void ZoomPaneSky::configDisc(double discRad, double eyeRad) {
    // The base call comes first because the petals are built from _discAnchor and _discRad.
    ZoomPaneDisc::configDisc(discRad, eyeRad);
    _petals = make<ZoomPanePetalsFlap>(_discAnchor, _discRad, _petalColor);
    addBgClip(_petals, 0);
}

EyeCircle ZoomPaneSky::hiddenCircle() const {
    // Claims cover only if the front pane is an opaque, visible sibling drawn above this one, with
    // its disc in place. Matching (0, 0) and (1, 1) in global space lets its circle be used here
    // unconverted. Any failed test gives radius 0, which merely draws more. _frontPane is a raw
    // pointer, so the pane must outlive its use here.
    const ZoomPaneDisc* front = _frontPane;
    const bool covers = front && front->parent() && front->parent() == parent() && front->visible() &&
                        front->alpha() >= 1 && front->getDiscForm()->visible() &&
                        front->getDiscForm()->alpha() >= 1 && front->getDiscForm()->parent() == front &&
                        parent()->getChildIndex(*front) > parent()->getChildIndex(*this) &&
                        front->localToGlobal({}) == localToGlobal({}) &&
                        front->localToGlobal({1, 1}) == localToGlobal({1, 1});
    return covers ? front->innerCircle() : EyeCircle{};
}

void ZoomPaneSky::updateRender(const ThreeDeeTransform& transform) {
    _petals->setSpin(_spin);
    _baseTrans = transform;
    _baseTrans.scale(SKY_TILT_SHARE);
    // Keep this ahead of the mask and bounds below, which use the base's disc outline.
    ZoomPaneDisc::updateRender(_baseTrans);
    _cloudTrans = transform;
    _cloudTrans.scale(CLOUD_TILT_SHARE);

    Graphics& mask = _maskDisc->graphics();
    mask.clear();
    if (_anchorPoint->depth() > 0) {
        mask.beginFill(_fillColor);
        renderBgDiscToGraphics(mask);
        mask.endFill();
        MaskBridge::setTextureMask(*_cloudShell, *_maskDisc);
        _maskDisc->setVisible(true);
    } else {
        MaskBridge::clearMask(*_cloudShell);
        _maskDisc->setVisible(false);
    }

    _discBounds.clear();
    if (_drawRect)
        _discBounds.integrateBounds({_xMin, _yMin, _xMax, _yMax});
    else
        for (const Point2d point : discRenderPts)
            _discBounds.integratePoint(point);

    PuffView view{.box = _discBounds, .hidden = {hiddenCircle(), _covered}};
    // The clouds show only through the mask of the disc.
    if (_maskDisc->visible()) view.sky = outerCircle();
    for (const Ref<ZoomCloud>& cloud : _clouds) {
        cloud->customLocate(_cloudTrans);
        const bool ahead = cloud->anchorPoint->depth() > 0;
        cloud->setVisible(ahead);
        // Intersects pane coordinates with cloud coordinates, so clouds and _cloudShell must keep
        // the pane's origin and scale.
        view.box = onscreenPartOf(_discBounds, *cloud);
        if (ahead) cloud->customRender(_cloudTrans, view);
    }
    _petals->locate();
    _petals->customRender(_baseTrans);
}

} // namespace quillory::letter_z
