/*
 * Keeps a sprite's children in three bands: background clips lowest, parts ordered by depth,
 * foreground clips on top. Adding a child records it in its band, and the next updateDepths
 * samples the depths, sorts if needed and lays the upper two bands out again. The bands hold
 * watches while the child list holds the objects, so onChildRemoved must drop the record of a
 * child that leaves.
 */
#include "display/depth_container.h"

namespace quillory {
namespace {

using Clips = Array<Watch<DisplayObject>>;

bool holds(const Clips& clips, const DisplayObject& object) {
    return std::ranges::any_of(clips,
                               [&](const Watch<DisplayObject>& clip) { return clip.watches(&object); });
}

// Two parts equal in both depth and offset lie behind neither way, as a strict ordering needs.
// Depth 3 with offset 1 comes before depth 3 with offset 2, and both come before depth 4.
bool liesBehind(const Ref<DepthContainerEntry>& a, const Ref<DepthContainerEntry>& b) {
    return a->sortDepth < b->sortDepth || (a->sortDepth == b->sortDepth && a->depthOffset < b->depthOffset);
}

} // namespace

Ref<DepthContainerEntry> DepthContainer::addPart(Ref<DisplayObject> part, Watch<HasDepth> depthRef,
                                                 double depthOffset, std::string_view tag) {
    if (!part) return nullptr;
    // A part that is no HasDepth leaves the watch null, and its depth then reads 0.
    if (!depthRef) depthRef = {dynamic_cast<HasDepth*>(part.get()), *part};
    // Removal comes first so that the older record goes with it; otherwise an object added twice
    // would have two entries.
    removePart(*part);
    // The base call is needed, since this class's own appendChild would file the part as a
    // foreground clip.
    Sprite::appendChild(part);
    _forceSort = true;
    return _parts.push(std::make_shared<DepthContainerEntry>(
        DepthContainerEntry{part, std::move(depthRef), depthOffset, std::string(tag)}));
}

void DepthContainer::insertBgClip(const Ref<DisplayObject>& clip, int index) {
    const int at = index < 0 ? _bgClips.count() : index;
    // A part that becomes a clip only moves down among the children, which costs no more than the move.
    if (contains(*clip)) {
        forget(*clip);
        Sprite::setChildIndex(*clip, at);
    } else {
        Sprite::insertChild(clip, at);
    }
    _bgClips.push(clip);
    _forceSort = true;
}

void DepthContainer::insertFgClip(const Ref<DisplayObject>& clip, int position) {
    removePart(*clip);
    Sprite::appendChild(clip);
    _fgClips.insert(_fgClips.hasIndex(position) ? position : _fgClips.count(), clip);
    // A clip at the end of the list is already topmost, so only a chosen position needs a restack.
    if (position >= 0) _forceSort = true;
}

void DepthContainer::onChildRemoved(const DisplayObject& child) {
    forget(child);
}

// Each child is at most one part or one clip, since it is forgotten before it becomes another.
void DepthContainer::forget(const DisplayObject& child) {
    const auto part = std::ranges::find_if(
        _parts, [&](const Ref<DepthContainerEntry>& entry) { return entry->mc.watches(&child); });
    if (part != _parts.end()) return _parts.remove(static_cast<int>(part - _parts.begin()));
    const auto isChild = [&](const Watch<DisplayObject>& clip) { return clip.watches(&child); };
    _bgClips.removeIf(isChild);
    _fgClips.removeIf(isChild);
}

bool DepthContainer::isBgClip(const DisplayObject& object) const {
    return holds(_bgClips, object);
}

bool DepthContainer::isFgClip(const DisplayObject& object) const {
    return holds(_fgClips, object);
}

DepthContainerEntry* DepthContainer::findEntry(const DisplayObject& part) const {
    for (const Ref<DepthContainerEntry>& entry : _parts)
        if (entry->mc.watches(&part)) return entry.get();
    return nullptr;
}

void DepthContainer::setDepthRefForPart(const DisplayObject& part, Watch<HasDepth> depthRef) {
    if (DepthContainerEntry* entry = findEntry(part)) entry->depthRef = std::move(depthRef);
}

Watch<HasDepth> DepthContainer::getDepthRefForObject(const DisplayObject& part) const {
    const DepthContainerEntry* entry = findEntry(part);
    return entry ? entry->depthRef : nullptr;
}

void DepthContainer::updateDepths() {
    for (const Ref<DepthContainerEntry>& entry : _parts)
        entry->sortDepth = entry->depth();
    if (!_forceSort && std::is_sorted(_parts.begin(), _parts.end(), liesBehind)) return;
    _forceSort = false;
    _parts.sortWithFunction(liesBehind);
    restack();
}

void DepthContainer::restack() {
    // Slots are filled from low to high, so placing one child leaves those below it alone. With 2
    // background clips and 3 parts, the parts take 2, 3 and 4 and the foreground clips start at 5.
    int index = _bgClips.count();
    for (const Ref<DepthContainerEntry>& entry : _parts)
        setChildIndex(*entry->mc, index++);
    for (const Watch<DisplayObject>& clip : _fgClips)
        setChildIndex(*clip, index++);
}

DepthContainerStack::DepthContainerStack(int count) {
    for (int i = 0; i < count; ++i)
        addContainer(addChild(make<DepthContainer>()));
}

void DepthContainerStack::updateDepths() {
    for (const Ref<DepthContainer>& container : _containers)
        container->updateDepths();
}

int DepthContainerStack::getIndexOfParent(const DisplayObject& object) const {
    for (int i = 0; i < _containers.count(); ++i)
        if (_containers[i]->contains(object)) return i;
    return -1;
}

} // namespace quillory
