#pragma once

#include "display/display_object.h"

namespace quillory {

/// Several display objects that are hit as one.
class HitTestGroup : public Object, public HitTestable {
public:
    using Members = Array<Ref<DisplayObject>>;

    HitTestGroup() = default;
    explicit HitTestGroup(Members members) : _members(make<Members>(std::move(members))) {}

    /// Shares the caller's list, and so sees later changes to it.
    explicit HitTestGroup(Ref<Members> members) : _members(members ? std::move(members) : make<Members>()) {}

    void addObject(Ref<DisplayObject> object) { _members->push(std::move(object)); }

    template <class T>
    void addObjects(const Array<Ref<T>>& objects) {
        for (const Ref<T>& object : objects)
            addObject(object);
    }

    bool hitTestPoint(double x, double y, bool shapeFlag = true) const override;
    bool anyItemDoesOverlapBounds(const DisplayObject& object) const;

private:
    Ref<Members> _members = make<Members>();
};

} // namespace quillory
