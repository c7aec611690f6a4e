#pragma once

#include "display/sprite.h"
#include "letters/z/zipper/zee_unit.h"
#include "timing/prog_counter.h"

namespace quillory::letter_z {

class ZeeUnitLetter;

/// The queue of nested Zs. The outer one is shown active; once its zipper opens the next one shows through,
/// shaded less the further it opens; once it is fully open its halves fly apart and the next one is outer.
class ZeeStackManager : public Sprite {
public:
    static constexpr double OUTRO_LENGTH = 90;
    static constexpr double BOOST_LENGTH = 12;

    using UnitCallback = Invoker<void(ZeeUnit*)>;
    using TapCallback = Invoker<void(Point2d)>;

    ZeeStackManager(Ref<ThreeDeePoint> anchor, double thickness, UnitCallback onUnitReady,
                    TapCallback onTapPush);

    void addNestedZeeUnit(Ref<ZeeUnit> unit);
    void begin() { setActiveZee(0); }
    void setActiveZee(int index);
    void step();
    void updateRender(const ThreeDeeTransform& transform);
    bool onFormTouchCallback(ZeeUnit* unit, Point2d point);

    double getCycleProg() const;
    ZeeUnitLetter* getCurrUnit() const { return _outerZee.get(); }
    ZeeUnit* getInnerUnit() const { return _innerZee.get(); }
    int currIndex() const { return _currIndex; }
    int numQueuedItems() const { return _totalItems; }
    void removeQueuedItem(int index);
    Point2d getZipperDragTug() const;
    bool getZipperBeingTugged() const;
    bool isDoingOutro() const { return _doingOutro; }
    double outroProg() const { return _doingOutro ? _outroCounter.getProg() : 0; }

private:
    int _currIndex = 0;
    Array<Ref<ZeeUnit>> _nestedUnitQueue;
    Array<Ref<ZeeUnit>> _allUnits;
    Ref<ThreeDeePoint> _aPt;
    double _thickness = 0;
    ProgCounter _outroCounter{OUTRO_LENGTH};
    bool _doingOutro = false;
    Ref<ZeeUnitLetter> _outerZee;
    Ref<ZeeUnit> _innerZee;
    int _totalItems = 0;
    bool _innerZeeIsNested = false;
    UnitCallback _onExternalFormTouchCallback;
    bool _nextFormActivationPending = false;
    ProgCounter _blowAwayBoost{BOOST_LENGTH};
    TapCallback _onTapPushCallback;
};

} // namespace quillory::letter_z
