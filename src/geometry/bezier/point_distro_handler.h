#pragma once

#include "runtime/array.h"
#include "runtime/object.h"

namespace quillory {

/// How many sample points each segment of a path gets, so that like poses have their samples in like places.
/// A weighted fraction counts in samples: k / numPoints is sample k.
class PointDistroHandler : public Object {
public:
    PointDistroHandler(int numSegs, int defaultDistro, bool loop);

    Ref<PointDistroHandler> clone() const;

    int numSegs() const { return _counts.count(); }

    /// The sum of the counts.
    int numPoints() const { return _numPoints; }

    /// The live counts; call `resetTotalDistro` after changing them.
    IntArray& getDistroArray() { return _counts; }
    void resetTotalDistro();

    int getDistro(int segment) const { return _counts.hasIndex(segment) ? _counts[segment] : 0; }
    int getNumSegPoints(int segment) const { return getDistro(segment); }
    void setDistro(int segment, int count);

    void addSegment(int count) { insertSegment(numSegs(), count); }
    void popSegment() { removeSegment(numSegs() - 1); }

    /// An index past the end stands for the end: an open path has one more point than segments.
    void insertSegment(int index, int count);
    void removeSegment(int index);

    /// Takes new counts for the segments it has.
    void resetFromArray(const IntArray& counts);

    /// Scales a count, or all of them, to no less than 1.
    static int scaleCount(int count, double factor);
    void roundToScale(double factor);

    /// Weighted fraction to raw.
    double translateFrac(double frac) const { return getFracAtSample(_numPoints * frac); }

    /// Raw fraction to weighted; 1 and beyond give 0.
    double getInvertedFrac(double rawFrac) const;

    /// The raw fraction of a sample.
    double getFracAtIndex(int index) const { return index == _numPoints ? 1 : getFracAtSample(index); }

    int getNearestIndexForFrac(double frac) const;
    int getNearestIndexForRawFrac(double rawFrac) const {
        return getNearestIndexForFrac(getInvertedFrac(rawFrac));
    }

    /// The sample that lies on a point of the path.
    int getIndexForSourceIndex(double sourceIndex) const;

    int defaultDistro = 0; ///< The count that new segments get.

private:
    double getFracAtSample(double sample) const;
    int countSamplesBefore(int segment) const;

    IntArray _counts;
    int _numPoints = 0;
    bool _doLoop = false;
};

} // namespace quillory
