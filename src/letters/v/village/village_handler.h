#pragma once

#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class Palette;
class Shape;
} // namespace quillory

namespace quillory::letter_v {

class VacuumHandler;
class VillageDustSpeck;
class VillageObject;

/// Everything the vacuum can swallow: a carpet of dust in front of it, and a village of houses, a lake and
/// twelve walkers. It makes them appear, lets them feel the suction, moves what nears the mouth into the
/// spout, and brings everything back once nearly all of the village has gone and the vacuum rests.
class VillageHandler : public ThreeDeePart {
public:
    static constexpr int NUM_PEOPLE = 12;

    VillageHandler(const Ref<ThreeDeePoint>& anchor, Ref<DepthContainer> container,
                   DepthContainer& shadowContainer, Ref<Palette> palette, int shadowColor, int bgColor);

    void setVacuumHandler(const Ref<VacuumHandler>& vacuum);
    void addDustToContainer();
    void activateDust(double appearDelay);
    void activateVillage();
    void addVillageToContainer();
    void setTouchActive(bool active);

    /// The dust shrinks and darkens as the village comes.
    void setVillageIntroProg(double prog);
    void regenDust(double delay);
    void regenObjects(double delay);

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    const Array<Ref<VillageObject>>& getVacuumTargets() const { return _objects; }
    bool anyObjectsSwallowed() const;
    /// At most `left` village things are still out.
    bool mostObjectsSwallowed(int left) const;
    bool fractionOfDustConsumed(double fraction) const;

    const Array<Ref<VillageDustSpeck>>& dustSpecks() const { return _dustSpecks; }
    const Array<Ref<VillageObject>>& villageObjects() const { return _villageObjects; }

private:
    void addDustInFront(int shadowColor, int bgColor);
    void addHousesAndLake(int shadowColor, int bgColor);
    void addPeople(int shadowColor, int bgColor);
    void addVillageObject(const Ref<VillageObject>& object, double x, double y, double rotation);
    void putBack(VillageObject& object, double delay);
    int numSwallowed() const;

    Ref<DepthContainer> _container;
    Ref<Palette> _palette;
    Ref<Shape> _shadowLayer;
    Ref<BezierPath> _peoplePath;
    Array<Ref<VillageDustSpeck>> _dustSpecks;
    Array<Ref<VillageObject>> _villageObjects; ///< Houses and the lake from left to right, then the people.
    Array<Ref<VillageObject>> _objects;        ///< What the vacuum can reach now.
    Ref<VacuumHandler> _vacHandler;
    Watch<DepthContainer> _intakeShell;
    int _numBuildings = 0;
};

} // namespace quillory::letter_v
