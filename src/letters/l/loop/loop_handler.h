#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "letters/l/lizard/lizard.h"
#include "letters/l/loop/loop_curve.h"
#include "touch/touch_handler.h"

namespace quillory::letter_l {

/// The twisted loop of logs, and the lizards that walk round it: one lap on top and the next underneath.
/// All keep one pace, which the child changes by dragging any of them.
class LoopHandler : public DepthContainer {
public:
    LoopHandler(const Ref<ThreeDeePoint>& anchor, const LogStyle& rungStyle, const LizardColors& lizardColors,
                int numSpinePoints);

    void step(const ThreeDeeTransform& view);

    /// Either renders, and sorts what it drew.
    void renderFirstLizardOnly(const ThreeDeeTransform& view);
    void renderLoopAndLizards(const ThreeDeeTransform& view);

    /// From 0, where the band is flat under the first lizard, to 1, the finished loop.
    void setPathIntroProg(double prog);
    void setPathFadeInProg(double prog) { _rungs.setFadeIn(prog); }

    Point3d getRungPos(int index) const { return _rungs.getRung(index).getBaseCoords(); }
    ThreeDeeTransform getRungTransform(int index) const { return _rungs.getRungFrame(index).turn; }
    void setLogVisible(int index, bool visible) { _rungs.getRung(index).setVisible(visible); }
    void setLogsVisible(bool visible) { _rungs.setRungsVisible(visible); }

    Lizard& getFirstLizard() const { return *_lizards.first(); }
    void configLizards(const LizardBezierHandler& outline);
    void setNonFirstLizardsVisible(bool visible);
    void setAllLizardTouchesActive(bool active);

    void setDefaultWalkSpeed(double speed) { _defaultWalkSpeed = speed; }
    void setLizardDragFactor(double factor) { _dragIntroFactor = factor; }
    void setTouchActive(bool active) { _touchHandler.setActive(active); }

private:
    /// The band's two paths, each of which blends from its first shape to its last.
    struct Paths {
        Paths();
        void setProg(double prog);

        Ref<BezierPathBlended> profile;
        Ref<BezierPathBlended> sideways;
        double lapLength = 0; ///< The same all through the blend.
    };

    void addLizards(const Ref<ThreeDeePoint>& anchor, const LizardBuild& build);
    void stepWalkSpeed(const ThreeDeeTransform& view);
    const Matrix2d& matrixOnStage() const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    Lizard* findLizardFor(const TouchTracker& tracker);

    Paths _paths;
    LoopCache _band;
    LoopCurve _rungs;
    Array<Ref<Lizard>> _lizards;
    Array<RungPress> _presses;
    TouchHandler _touchHandler;
    double _walkSpeed = 0;
    double _defaultWalkSpeed = 0;
    double _dragIntroFactor = 0;
    double _introProg = 0;
    int _renderedAhead = 0;
};

} // namespace quillory::letter_l
