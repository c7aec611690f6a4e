#pragma once

#include "letters/o/orbit/planet_model.h"

namespace quillory {
class ObjPosSet;
}

namespace quillory::letter_o {

/// The solar system's motion: a model for each body, stepped together. Dragging one body along its orbit
/// drags its neighbours in the list a little; bodies push each other apart; the moon nudges the earth, and
/// the whole system follows half of the sun's wobble. At the end the planets fall, one at a time.
class SystemModel {
public:
    /// Each body's orbit radius is its place's distance from the origin; its width, the body's.
    explicit SystemModel(Ref<ObjPosSet> places) : _planetPosData(std::move(places)) {}

    /// The sun, the moon and the planets of the table are known by name; the earth comes before the moon.
    Ref<PlanetModel> addPlanet(const std::string& name);
    void activateModel(std::string_view name, bool isPlanet);
    Ref<PlanetModel> getModel(std::string_view name) const;

    void step(double dt);
    void setIntro(double windup);
    double getAvgTimeOffsetVel() const;
    /// Sets the next planet falling and answers false; true once none is left. The sun and moon stay.
    bool setNextFreeFall();
    bool anythingDragging() const;

    const Array<Ref<PlanetModel>>& activeModels() const { return _activeModels; }

private:
    Ref<PlanetModel> makeModel(const std::string& name, const PlanetModel* center, double period,
                               double initAngle, double rotePeriod);
    void coupleTimeOffsets();

    Ref<ObjPosSet> _planetPosData;
    Array<Ref<PlanetModel>> _allModels;
    Array<Ref<PlanetModel>> _activeModels;
    Array<Ref<PlanetModel>> _planetModels; ///< The active ones with paths.
    Ref<PlanetModel> _sun;
    Ref<PlanetModel> _moon;
    Ref<PlanetModel> _lastDragged;
};

} // namespace quillory::letter_o
