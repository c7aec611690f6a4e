/*
 * Renders a row of domes and fills the gaps so that they read as one body. Every dome is rendered
 * before any link is drawn, because the links between bulges are built from the circles the domes
 * make on screen. The links between bases are instead worked out in the chain's own space and then
 * projected. Only domes added one after the other are linked.
 */
#include "threedee/solids/three_dee_dome_chain.h"

#include "threedee/three_dee_maths.h"

namespace quillory {
namespace {

constexpr int BASE_COLOR = 0xAAAAAA;
constexpr int DOME_COLOR = 0xFFFFFF;

void linkBulges(Graphics& graphics, const ThreeDeeDome& a, const ThreeDeeDome& b) {
    const CircleForm ballA(*a.base);
    const CircleForm ballB(*b.base);
    // One ball lies inside the other, so they have no common outer tangent: radii of 30 and 10
    // with centres 15 apart stop here, as 15 is less than 20.
    if (pointDistance(ballA.center, ballB.center) < std::abs(ballA.radius - ballB.radius)) return;

    const auto isOnBulge = [&](const PointPair& tangent) {
        return dot(tangent.pointA - ballA.center, polarToPoint(1, a.base->rote)) >= 0;
    };
    PointPair ridge = ThreeDeeMaths::getTangentCircleToCircleThreeDee(ballA, ballB, 1);
    if (pointDistance(ridge.pointA, ballB.center) < ballB.radius) return;
    if (pointDistance(ridge.pointB, ballA.center) < ballA.radius) return;
    // The first tangent touches the flat side of the dome, so the one on the other side of the
    // balls is tried.
    if (!isOnBulge(ridge)) ridge = ThreeDeeMaths::getTangentCircleToCircleThreeDee(ballA, ballB, -1);
    if (!isOnBulge(ridge)) return;

    graphics.beginFill(DOME_COLOR);
    graphics.tracePolygon({ridge.pointA, ridge.pointB, ballB.center, ballA.center});
}

} // namespace

ThreeDeeDomeChain::ThreeDeeDomeChain(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {
    addBgClip(_domeLinks);
    addFgClip(_baseLinks);
}

void ThreeDeeDomeChain::addDome(double x, double radius, int facing) {
    const Ref<ThreeDeeDome>& dome = _domes.push(make<ThreeDeeDome>(anchorPoint, radius, signedAxisZ(facing)));
    dome->setAX(x);
    dome->setColors(BASE_COLOR, DOME_COLOR);
    // The base moves from the dome to the chain, so that it can be layered apart from its bulge.
    // The dome keeps its reference and still renders it.
    dome->removePart(dome->base);
    addBgClip(dome);
    addPart(dome->base);
    updateDepths();
}

void ThreeDeeDomeChain::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeDome>& dome : _domes)
        dome->locateAndRender(transform);

    _baseLinks->graphics().clear();
    _domeLinks->graphics().clear();
    for (int i = 0; i + 1 < _domes.count(); ++i)
        linkDomes(_baseLinks->graphics(), _domeLinks->graphics(), *_domes[i], *_domes[i + 1], transform);
}

void ThreeDeeDomeChain::linkDomes(Graphics& baseLinks, Graphics& domeLinks, const ThreeDeeDome& a,
                                  const ThreeDeeDome& b, const ThreeDeeTransform& transform) {
    linkBases(baseLinks, a, b, transform);
    linkBulges(domeLinks, a, b);
}

void ThreeDeeDomeChain::linkBases(Graphics& graphics, const ThreeDeeDome& a, const ThreeDeeDome& b,
                                  const ThreeDeeTransform& transform) {
    const auto [onA, onB] =
        ThreeDeeMaths::getTangentCircleToCircle({a.aX(), 0}, a.getRadius(), {b.aX(), 0}, b.getRadius(), 1);
    // The second edge mirrors the first across the x axis. Equal radii of 10 at x 0 and 40 give
    // corners at y 10 and -10 above both centres.
    _linkCorners.setPoint(0, onA.x, onA.y, 0);
    _linkCorners.setPoint(1, onB.x, onB.y, 0);
    _linkCorners.setPoint(2, onB.x, -onB.y, 0);
    _linkCorners.setPoint(3, onA.x, -onA.y, 0);
    _linkCorners.customLocate(transform);

    // The link takes the colour of whichever side of dome a is showing.
    graphics.beginFill(a.sideCheck() == 1 ? BASE_COLOR : DOME_COLOR);
    _linkCorners.renderPath(graphics);
}

} // namespace quillory
