#pragma once

#include "display/has_depth.h"
#include "display/sprite.h"

#include <string_view>

namespace quillory {

/// A part of a depth container, and where its depth comes from.
struct DepthContainerEntry {
    /// 0 once the reference is gone.
    double depth() const { return depthRef ? depthRef->depth() : 0; }

    Watch<DisplayObject> mc;
    Watch<HasDepth> depthRef; ///< Not owned: whoever makes a depth alias keeps it.
    double depthOffset = 0;   ///< Among equal depths the smaller offset is drawn first.
    std::string tag;
    double sortDepth = 0; ///< The depth at the last `updateDepths`.
};

/// A sprite of three layers: background clips, parts sorted by depth, and foreground clips. The parts are
/// re-ordered only by `updateDepths`. `addChild` makes a foreground clip and `addChildAt` does nothing.
/// Adding an object that is here already moves it.
class DepthContainer : public Sprite, public HasDepth {
public:
    /// Without a depth reference the part is its own.
    Ref<DepthContainerEntry> addPart(Ref<DisplayObject> part, Watch<HasDepth> depthRef = nullptr,
                                     double depthOffset = 0, std::string_view tag = {});

    /// Removes a part or a clip.
    void removePart(DisplayObject& object) { removeChild(object); }
    void removePart(const Ref<DisplayObject>& object) { removeChild(object); }

    /// Above the other background clips, or at a child index.
    template <class T>
    Ref<T> addBgClip(Ref<T> clip, int index = -1) {
        if (clip) insertBgClip(clip, index);
        return clip;
    }

    /// On top, or from the next `updateDepths` at a position among the foreground clips.
    template <class T>
    Ref<T> addFgClip(Ref<T> clip, int position = -1) {
        if (clip) insertFgClip(clip, position);
        return clip;
    }

    template <class T>
    void addBgClips(const Array<Ref<T>>& clips) {
        for (const Ref<T>& clip : clips)
            addBgClip(clip);
    }

    template <class T>
    void addFgClips(const Array<Ref<T>>& clips) {
        for (const Ref<T>& clip : clips)
            addFgClip(clip);
    }

    bool isBgClip(const DisplayObject& object) const;
    bool isFgClip(const DisplayObject& object) const;

    /// Without a reference the part's depth reads 0.
    void setDepthRefForPart(const DisplayObject& part, Watch<HasDepth> depthRef = nullptr);
    Watch<HasDepth> getDepthRefForObject(const DisplayObject& part) const;
    Array<Ref<DepthContainerEntry>> getPartObjArray() const { return _parts.copy(); }

    virtual void updateDepths();
    int getDepthIndex(const DisplayObject& child) const { return getChildIndex(child); }
    void setObjectIndex(const DisplayObject& child, int index) { setChildIndex(child, index); }

    /// The container's own depth: its handler's if it has one.
    double depth() const override { return _depthHandler ? _depthHandler->depth() : _depth; }
    void setDepth(double depth) { _depth = depth; }
    void setDepthHandler(Ref<HasDepth> handler) { _depthHandler = std::move(handler); }

protected:
    void appendChild(const Ref<DisplayObject>& child) override { insertFgClip(child, -1); }
    void insertChild(const Ref<DisplayObject>&, int) override {}
    void onChildRemoved(const DisplayObject& child) override;

private:
    /// Drops a child from the parts and the clips, where it may stay a child.
    void forget(const DisplayObject& child);
    void insertBgClip(const Ref<DisplayObject>& clip, int index);
    void insertFgClip(const Ref<DisplayObject>& clip, int position);
    DepthContainerEntry* findEntry(const DisplayObject& part) const;
    void restack();

    Array<Ref<DepthContainerEntry>> _parts;
    Array<Watch<DisplayObject>> _bgClips;
    Array<Watch<DisplayObject>> _fgClips;
    Ref<HasDepth> _depthHandler;
    double _depth = 0;
    bool _forceSort = false;
};

/// Depth containers one above the other, the first at the bottom.
class DepthContainerStack : public Sprite {
public:
    explicit DepthContainerStack(int count = 0);

    /// Only lists the container; the caller adds it to the display list.
    void addContainer(Ref<DepthContainer> container) { _containers.push(std::move(container)); }

    const Ref<DepthContainer>& getContainer(int index) const { return _containers[index]; }
    const Ref<DepthContainer>& getBottomContainer() const { return _containers.first(); }
    const Ref<DepthContainer>& getTopContainer() const { return _containers.last(); }
    int numContainers() const { return _containers.count(); }
    void updateDepths();

    /// The container that holds the object, or -1.
    int getIndexOfParent(const DisplayObject& object) const;

private:
    Array<Ref<DepthContainer>> _containers;
};

} // namespace quillory
