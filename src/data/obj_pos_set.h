#pragma once

#include "data/obj_pos_data.h"
#include "runtime/array.h"

#include <string_view>

namespace quillory {

/// Labelled placements, in order.
class ObjPosSet : public Object {
public:
    ObjPosSet() = default;
    explicit ObjPosSet(Array<Ref<ObjPosData>> objects) : _objects(std::move(objects)) {}

    Ref<ObjPosSet> clone() const;

    void addObject(Ref<ObjPosData> object) { _objects.push(std::move(object)); }
    Array<Ref<ObjPosData>>& getObjects() { return _objects; }
    const Array<Ref<ObjPosData>>& getObjects() const { return _objects; }
    int numObjects() const { return _objects.count(); }
    Array<std::string> getObjectLabels() const;

    /// The first record with the label. A missing one is reported, and reads as a fresh record at the origin
    /// that belongs to no set.
    Ref<ObjPosData> getObject(std::string_view label) const;

    /// The same without a report, for a record that need not be there.
    Ref<ObjPosData> findObject(std::string_view label) const;

    void sortByDepth(bool reverse = false);
    void sortByLabel(bool reverse = false);

    void scale(double factor);
    void scaleX(double factor);
    void scaleY(double factor);
    void shiftPositions(double dx, double dy);

    /// Blends the records whose labels all three sets hold.
    static void blendSets(const ObjPosSet& a, const ObjPosSet& b, ObjPosSet& target, double t);

private:
    Array<Ref<ObjPosData>> _objects;
};

/// A set between two others. Its records hold nothing but their labels until the first `setProg`.
class ObjPosSetBlended : public ObjPosSet {
public:
    ObjPosSetBlended(Ref<ObjPosSet> a, Ref<ObjPosSet> b);

    void setProg(double t) { blendSets(*_setA, *_setB, *this, t); }

private:
    Ref<ObjPosSet> _setA;
    Ref<ObjPosSet> _setB;
};

/// A set that passes through two or more others in turn, and runs on beyond the first and the last.
class ObjPosSetSequence : public ObjPosSet {
public:
    explicit ObjPosSetSequence(Array<Ref<ObjPosSet>> sets);

    void setProg(double prog);

private:
    Array<Ref<ObjPosSet>> _sets;
};

} // namespace quillory
