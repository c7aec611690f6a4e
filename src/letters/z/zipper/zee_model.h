#pragma once

#include "geometry/pairs.h"
#include "geometry/points/point_set.h"
#include "motion/springs/simple_oscillator.h"
#include "timing/change_trackers.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroup;
class BezierPath;
class CoordTranslator;
class CurveHandler;
class DisplayObject;
} // namespace quillory

namespace quillory::letter_z {

/// One half of a Z, as a row of nodes from one end of the zipper line to the other. Each node has an inner
/// point on the zipper line and an outer point on the letter's outline.
class ZeeNodeStrip : public Object {
public:
    explicit ZeeNodeStrip(int count);
    ~ZeeNodeStrip() override = default;

    const PointSet& getInnerNodePositions() const { return *_outputNodesInner; }
    const PointSet& getOuterNodePositions() const { return *_outputNodesOuter; }
    int getNumPts() const { return numNodes; }

    Point2d getInnerPoint(int index) const { return _outputNodesInner->getPoint(index); }
    Point2d getInnerPointAtFrac(double frac) const;
    double getInnerAngAtFrac(double frac) const;
    /// Across 0 is the zipper line and 1 the outline.
    Point2d getPointAtProgs(double along, double across) const;
    Point2d getForeCoords(double along, double across) const { return getPointAtProgs(along, across); }
    PointAnglePair getForePointAngleCoords(double along, double across) const;
    void setOutputPoints(const PointSet& inner, const PointSet& outer);

    virtual void updateBaseForm(const PointSet&, const PointSet&) {}
    virtual void setOffset(double, double) {}

protected:
    Ref<PointSet> _outputNodesInner;
    Ref<PointSet> _outputNodesOuter;
    int numNodes = 0;
};

/// A strip that opens from zipped, through unzipped, to drifted apart; each node follows a little after the
/// one before it, so the opening runs along the strip behind the zipper head.
class ZeeNodeStripZipper : public ZeeNodeStrip {
public:
    ZeeNodeStripZipper(const BezierPath& innerBase, const BezierPath& innerEnd, const BezierPath& innerDrift,
                       const BezierPath& outerBase, const BezierPath& outerEnd, const BezierPath& outerDrift);

    void stepZipperProg(double zip, double drift);
    /// Node i leaves A once the progress passes i / n, and arrives at B a spread later.
    void progressivelyBlendSets(const PointSet& a, const PointSet& b, PointSet& result, double progress,
                                double spread, const CurveHandler& curve) const;
    void updateBaseForm(const PointSet& inner, const PointSet& outer) override;
    void setOffset(double dx, double dy) override { _offset = {dx, dy}; }

private:
    Ref<PointSet> _innerNodesBase, _innerNodesEnd, _innerNodesDrift;
    Ref<PointSet> _outerDiffsBase, _outerDiffsEnd, _outerDiffsDrift;
    Ref<PointSet> _blendedInnerFinal, _blendedDiffsFinal, _blendedDiffs;
    Point2d _offset{};
    Ref<CurveHandler> blendHandler;
};

/// A Z as a top strip and a bottom strip that meet along the zipper line.
class ZeeModel : public Object {
public:
    ~ZeeModel() override = default;

    Point2d getForeCoords(double along, double across, bool top) const;
    PointAnglePair getForePointAngleCoords(double along, double across, bool top) const;
    const ZeeNodeStrip& getTopStrip() const { return *_topNodeStrip; }
    const ZeeNodeStrip& getBottomStrip() const { return *_btmNodeStrip; }
    const Ref<ZeeNodeStrip>& topStrip() const { return _topNodeStrip; }
    const Ref<ZeeNodeStrip>& bottomStrip() const { return _btmNodeStrip; }
    const PointSet& getTopNodesInner() const { return _topNodeStrip->getInnerNodePositions(); }
    const PointSet& getBtmNodesInner() const { return _btmNodeStrip->getInnerNodePositions(); }
    const PointSet& getTopNodesOuter() const { return _topNodeStrip->getOuterNodePositions(); }
    const PointSet& getBtmNodesOuter() const { return _btmNodeStrip->getOuterNodePositions(); }

protected:
    Ref<ZeeNodeStrip> _topNodeStrip;
    Ref<ZeeNodeStrip> _btmNodeStrip;
};

/// The zipper Z: the head follows the finger along the zipper line and pulls the zip point behind it; past
/// the end the zipper lets go and the halves drift open.
class ZeeModelWithZipper : public ZeeModel {
public:
    static constexpr double ZIPPER_SCALE = 1.35;

    ZeeModelWithZipper(const BezierGroup& base, const BezierGroup& end, const BezierGroup& drift);

    void configTouch(DisplayObject& owner, DisplayObject& hitForm, Ref<CoordTranslator> translator,
                     std::string_view name);
    void setTouchActive(bool on);
    void step();

    Point2d getZipBasePos() const;
    double getZipperBaseRote() const;
    Point2d getHeadPos() const;
    double getZipperHeadRote() const;
    double getZipperHeadFlapAng();
    double getZipperHeadOffsetY() const;
    int getZipDir() const;
    double getZipperHeadRoteY() const { return _roteAngle; }
    double getZipperHeadLength() const { return _zipperHeadLength; }

    bool isFullyUnzipped() const { return _zipperReleased; }
    double getZipProg() const { return _zipProg; }
    double getHeadProg() const { return _headProg; }
    bool isBeingTugged() const { return _touchHandler && _touchHandler->isEngaged(); }
    Point2d getZipperDragTug() const;
    const Ref<TouchHandler>& touchHandler() const { return _touchHandler; }
    int numNodes() const { return _numNodes; }
    const BezierPath& headPath() const { return *_headPath; }

    void setBlowAway(double amount, double dx, double dy);
    void setZipperIntroProg(double prog) { _zipperIntroProg = prog; }
    void updateBaseForm(const BezierGroup& form);

private:
    ZeeNodeStripZipper& topZipper() const { return static_cast<ZeeNodeStripZipper&>(*_topNodeStrip); }
    ZeeNodeStripZipper& btmZipper() const { return static_cast<ZeeNodeStripZipper&>(*_btmNodeStrip); }
    /// The finger's place in the strips' coordinates.
    Point2d touchPoint() const;
    void followFinger();
    void restHeadTurn();
    void pullZipPoint();

    Ref<TouchHandler> _touchHandler;
    int _numNodes = 0;
    Ref<BezierPath> _headPath;
    double _progLength = ZIPPER_SCALE * 0.055;
    double _progLengthContractFudge = 0.8;
    double _minHeadProgFudge = -1.5 * _progLength;
    double _headProg = _minHeadProgFudge;
    double _headProgVel = 0;
    double _zipProg = 0;
    bool _zipperReleased = false;
    double _currFlap = 0;
    double _zipperHeadLength = ZIPPER_SCALE * 55;
    double _roteAngle = 0;
    double _roteAngleVel = 0;
    SimpleOscillator _driftOscillator{0, 0, 0.03, 0.8};
    double _zipperIntroProg = 0;
    Ticker _ticker{0.05};
};

} // namespace quillory::letter_z
