#pragma once

#include "letters/s/socks/sock.h"
#include "letters/s/socks/stem_render.h"
#include "motion/webs/node_chain.h"
#include "threedee/input/plane_translators.h"

namespace quillory {
class TouchHandler;
class TouchResponse;
class TouchVector;
} // namespace quillory

namespace quillory::letter_s {

/// What the stem and its socks are made of.
struct SockHandlerLook {
    double initSockLength = 0;
    double finalSockLength = 0;
    SockLook sock;
    IntArray stripeColors;
    double stemWidth = 0;
    int stemFaceColor = 0;
    int stemSideColor = 0;
};

/// The S as a springy stem with a rolled-up sock at each far tip. A released sock rolls out along the stem to
/// its middle and is drawn tight; the stem can be dragged about all the while.
class SockHandler : public ThreeDeePart {
public:
    static constexpr int TOP_SOCK = 0; ///< At the end of the stem's path.
    static constexpr int BTM_SOCK = 1; ///< At its start.

    SockHandler(const Ref<ThreeDeePoint>& anchor, const SockHandlerLook& look);

    void setTouchActive(bool active, const ThreeDeeTransform* transform = nullptr);
    const Ref<TouchResponse>& getTouchResponse() const;
    const Ref<TouchHandler>& getStemTouchHandler() const { return _touchHandler; }

    /// The finger that drags the stem, if any.
    Ref<TouchVector> getCurrTouch() const;

    /// Lets a sock be chosen before the stem has been drawn.
    void forceUpdateBezierSpineAndTouchTransform(const ThreeDeeTransform& transform);

    /// From a point in the space that the handler will stand in.
    void forceActivateSockWithScreenCoords(Point2d point);

    /// Releases the sock at the end of the stem nearer the point, in the stem's plane.
    void forceActivateSockWithTouchCoords(Point2d point);

    void step();
    void updateRender(const ThreeDeeTransform& transform);

    double getMaxCompleteProg() const;
    bool bothSocksComplete() const;
    bool stemComplete() const { return _stemComplete; }
    const Sock& getSock(int index) const { return *_socks[index]; }
    const Ref<NodeChain>& getNodeChain() const { return _sockFlowSkeleton; }
    const BezierPath& getFlowPath() const { return *_sockFlowBezier; }

private:
    /// The far tip, the spring that holds it and the node it bends at, for one sock.
    struct SockTip {
        Node& tip;
        NodeConnector& connector;
        Node& bendNode;
    };

    void makeStemModel(const BezierPath& path);
    void anchorNode(int index);
    SockTip tipFor(int sock) const;
    void stepSock(int sock);
    void loosenTip(const SockTip& tip, double flowProg) const;
    void setSockPostComplete(int sock, double prog);
    void completeStem();
    void onTouch(const Ref<TouchTracker>& touch);
    void onSockFlowInit(int sock);
    void rebuildFlowPath();

    Array<Ref<Sock>> _socks;
    Ref<StemRender> _stemRender;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    Ref<NodeChain> _sockFlowSkeleton = make<NodeChain>();
    Ref<BezierPath> _sockFlowBezier;
    Ref<TouchHandler> _touchHandler;
    Ref<NodeConnector> _firstConnector;
    Ref<NodeConnector> _lastConnector;
    Ref<Shape> _sockRenderLayerAft;
    Ref<Shape> _sockRenderLayerFore;
    ProgCounter _finalAlignCounter;
    Array<Ref<NodeConnector>> _anchorConnectors;
    NodeList _pinNodes;
    bool _stemComplete = false;
};

} // namespace quillory::letter_s
