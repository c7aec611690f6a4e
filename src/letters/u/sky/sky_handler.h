#pragma once

#include "geometry/point_array.h"
#include "parts/simple_clouds.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory::letter_u {

/// One cloud that streams past the rising U, and bursts into puffs when it is touched.
class SkyUnit : public SimpleCloud {
public:
    static constexpr int BURST_LENGTH = 30;

    SkyUnit(int cloudColor, int shadeColor, bool isNear, std::string_view name);

    void step(double dx, double dy);
    void setPos(Point2d pos);
    Point2d getPos() const { return _pos; }
    /// Nearer clouds are larger and pass faster.
    void setDepth(double depth);
    void setSoundDampen(double volume) { _soundDampen = volume; }
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void setBurstProg(double prog);
    void resetBurst();
    bool burstComplete() const { return _burstCounter.isComplete(); }
    bool isBursting() const { return _isBursting; }
    bool isNear() const { return _isNear; }
    double soundDampen() const { return _soundDampen; }

private:
    static Ref<ThreeDeePoint> makeCloudRoot();
    void onTouch(const Ref<TouchTracker>& tracker);

    Point2d _pos;
    double _depthVal = 1;
    Ref<TouchHandler> _touchHandler;
    ProgCounter _burstCounter{BURST_LENGTH};
    FloatArray _burstProgVariations;
    PointArray _restPlaces;
    double _soundDampen = 1;
    bool _isBursting = false;
    bool _isNear = false;
};

/// The sky of the flight: a new cloud just above the top each time the camera has risen a little way, and
/// every cloud carried down past the U as it rises, the nearer ones faster.
class SkyHandler : public ThreeDeePart {
public:
    SkyHandler(const Ref<ThreeDeePoint>& anchor, int cloudColor, int shadeColor, int skyColor,
               Point2d stageSize);

    /// The camera's motion this frame, reversed.
    void step(double dx, double dy);
    const Array<Ref<SkyUnit>>& skyUnits() const { return _skyUnits; }
    int numUnused() const { return _unusedUnits.count(); }

private:
    static double getCloudFreq();
    void addSkyUnit();
    Ref<SkyUnit> getSkyUnit(bool isNear);

    Array<Ref<SkyUnit>> _skyUnits;
    Array<Ref<SkyUnit>> _unusedUnits;
    Point2d _stageSize;
    int _cloudColor = 0;
    int _shadeColor = 0;
    int _skyColor = 0;
    int _cloudsMade = 0;
    double _cloudDistFreq = 0;
    double _yDist = 0;
    double _pruneY = 0;
    double _xProg = 0.25;
    double _yProg = 0;
};

} // namespace quillory::letter_u
