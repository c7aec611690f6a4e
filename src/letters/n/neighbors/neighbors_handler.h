#pragma once

#include "data/obj_pos_data.h"
#include "letters/n/neighbors/look_manager.h"

#include <memory>

namespace quillory {
class ObjPosSet;
}

namespace quillory::letter_n {

/// The neighbours of the N: a window on the face for each placement of "N_neighbors", and one on each top
/// edge. A touch near a closed window opens it; once every face window is open the top ones open by
/// themselves. It keeps the windows on the letter as the letter bends, and steers where everyone looks.
class NeighborsHandler : public ThreeDeePart {
public:
    struct Config {
        Ref<ThreeDeePoint> anchor;
        double sideDepth = 0; ///< Where the face lies, from the anchor.
        Ref<Palette> sidePalette;
        Ref<Palette> topPalette;
        Ref<Palette> kidPalette;
        Ref<DepthContainer> topContainer; ///< Holds the top windows, in front of the letter or behind it.
        Ref<DepthContainer> outsideLayer; ///< Holds the heads that are fully out.
        Invoker<void()> onRelease;        ///< A held head was let go.
    };

    explicit NeighborsHandler(const Config& config);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    /// Record i of the set places face window i; the points are the ends of the two top edges, in pairs.
    void updateWindowPositions(const ObjPosSet& positions, const ThreeDeePointList& topEdges);

    void step();
    using ThreeDeePart::customRender;
    void customRender(const ThreeDeeTransform& transform, double angle);

    bool allActive() const { return _openMembers.count() == _members.count(); }
    bool anyActive() const { return !_openMembers.isEmpty(); }
    bool allVerticalWindowsOpen() const;
    bool memberIsActive(const NeighborSlot& slot) const;
    void forceTopWindowsOpen();

    void everyoneLooksAtNose(Point3d nose);
    void onAttentionJolt() { _lookManager->setUserLookTargetForAllMembers(); }

    /// The nearest head or window within reach of the point, on screen; ties go to the earlier member.
    NeighborSlot* getClosestMember(Point2d point) const;

    const NeighborSlots& members() const { return _members; }
    const NeighborSlots& sideSlots() const { return _sideSlots; }
    const NeighborSlots& topMembers() const { return _topMembers; }
    const NeighborSlots& openMembers() const { return _openMembers; }

private:
    void addSideMember(const ObjPosData& record, double depth, const Palette& palette);
    void addTopMember(const Palette& palette, DepthContainer& container);
    void updateTopMember(int index, const ThreeDeePoint& a, const ThreeDeePoint& b);
    NeighborSlot& addMember(Ref<NeighborSlot> slot);

    void onTouch(const Ref<TouchTracker>& tracker);
    void configForEmerge(NeighborSlot& slot);
    void onFigureTouch(NeighborSlot& slot, bool down);
    void onGazeComplete(NeighborSlot& slot, const Ref<LookPoint>& target);

    NeighborSlots _members;
    NeighborSlots _sideSlots;
    NeighborSlots _topMembers;
    NeighborSlots _openMembers;
    std::unique_ptr<LookManager> _lookManager;
    NeighborConfigManager _configManager;

    Ref<Sprite> _shadowShell = make<Sprite>();
    Ref<DepthContainer> _innerLayer = make<DepthContainer>();
    Ref<Sprite> _innerWindowMask = make<Sprite>();
    Ref<DepthContainer> _emergeLayer = make<DepthContainer>();
    Ref<Sprite> _emergeLayerMask = make<Sprite>();
    Ref<DepthContainer> _innerLayerTop = make<DepthContainer>();
    Ref<Sprite> _innerWindowMaskTop = make<Sprite>();
    Ref<DepthContainer> _emergeLayerTop = make<DepthContainer>();
    Ref<Sprite> _emergeLayerMaskTop = make<Sprite>();
    Ref<DepthContainer> _outsideLayer;

    Ref<TouchHandler> _touchHandler;
    ProgCounter _forceTopCounter{60};
    int _dragCount = 0;
    Invoker<void()> _releaseCallback;
    Ref<LookPoint> _noseTarget = make<LookPoint>();
};

} // namespace quillory::letter_n
