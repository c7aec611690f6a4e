/*
 * Holds placements in an ordered list, finds them by label, and moves, sorts or blends them as a
 * group. Changes are made to the records in place, so whoever holds one sees them; cloning gives a
 * set its own. The blended sets prepare labelled records once, and later blends only overwrite
 * their numbers.
 */
#include "data/obj_pos_set.h"

#include "runtime/journal.h"

namespace quillory {
namespace {

using Records = Array<Ref<ObjPosData>>;

Records cloneRecords(const ObjPosSet& set) {
    Records clones;
    for (const Ref<ObjPosData>& object : set.getObjects())
        clones.push(object->clone());
    return clones;
}

template <class Field>
void sortBy(Records& records, Field ObjPosData::*field, bool reverse) {
    records.sortOn([field](const Ref<ObjPosData>& record) -> const Field& { return *record.*field; });
    // Turns the sorted list round, so records with equal keys are turned round too.
    if (reverse) records.reverse();
}

} // namespace

Ref<ObjPosSet> ObjPosSet::clone() const {
    return make<ObjPosSet>(cloneRecords(*this));
}

Array<std::string> ObjPosSet::getObjectLabels() const {
    Array<std::string> labels;
    for (const Ref<ObjPosData>& object : _objects)
        labels.push(object->label);
    return labels;
}

Ref<ObjPosData> ObjPosSet::getObject(std::string_view label) const {
    if (Ref<ObjPosData> object = findObject(label)) return object;
    reportMissing("placement", label);
    return make<ObjPosData>(ObjPosData{.label = std::string(label)});
}

Ref<ObjPosData> ObjPosSet::findObject(std::string_view label) const {
    for (const Ref<ObjPosData>& object : _objects)
        if (object->label == label) return object;
    return nullptr;
}

void ObjPosSet::sortByDepth(bool reverse) {
    sortBy(_objects, &ObjPosData::depth, reverse);
}

void ObjPosSet::sortByLabel(bool reverse) {
    sortBy(_objects, &ObjPosData::label, reverse);
}

void ObjPosSet::scale(double factor) {
    scaleX(factor);
    scaleY(factor);
}

void ObjPosSet::scaleX(double factor) {
    for (const Ref<ObjPosData>& object : _objects)
        object->scaleXDir(factor);
}

void ObjPosSet::scaleY(double factor) {
    for (const Ref<ObjPosData>& object : _objects)
        object->scaleYDir(factor);
}

// Order matters when combined with scaling: an x of 10 shifted by 5 and then doubled is 30, but
// doubled first it is 25.
void ObjPosSet::shiftPositions(double dx, double dy) {
    for (const Ref<ObjPosData>& object : _objects) {
        object->x += dx;
        object->y += dy;
    }
}

void ObjPosSet::blendSets(const ObjPosSet& a, const ObjPosSet& b, ObjPosSet& target, double t) {
    for (const Ref<ObjPosData>& from : a._objects) {
        const Ref<ObjPosData> to = b.findObject(from->label);
        const Ref<ObjPosData> blended = target.findObject(from->label);
        // Records are paired by label, not by position. One without a partner in either set is
        // left as it was, and nothing is reported.
        if (to && blended) blended->blend(*from, *to, t);
    }
}

ObjPosSetBlended::ObjPosSetBlended(Ref<ObjPosSet> a, Ref<ObjPosSet> b)
    : _setA(std::move(a)), _setB(std::move(b)) {
    for (const Ref<ObjPosData>& object : _setA->getObjects())
        addObject(make<ObjPosData>(ObjPosData{.label = object->label}));
}

ObjPosSetSequence::ObjPosSetSequence(Array<Ref<ObjPosSet>> sets)
    : ObjPosSet(cloneRecords(*sets.first())), _sets(std::move(sets)) {}

void ObjPosSetSequence::setProg(double prog) {
    const double place = (_sets.count() - 1) * prog;
    // Needs at least two sets, as the upper bound may not fall below 0. With four sets, 0.5 gives
    // place 1.5, halfway from set 1 to set 2. At 1 the place is 3, and the clamp to 2 makes it the
    // very end of the last pair.
    const int index = std::clamp(floorToInt(place), 0, _sets.count() - 2);
    blendSets(*_sets[index], *_sets[index + 1], *this, place - index);
}

} // namespace quillory
