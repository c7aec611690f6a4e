#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/points/point_set.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/hash.h"

namespace quillory {
class ObjPosSet;
class Palette;
} // namespace quillory

namespace quillory::letter_p {

/// An endless band of round trees, one width long, that scrolls behind the parade.
class ParadeCymbals;
class ParadeDrum;
class ParadeFlag;

class ParadeTreesBezier : public Shape {
public:
    ParadeTreesBezier(int color, double width);

    void stepScroll(double vel);
    void setShiftY(double y) { _shiftY = y; }
    void render();

    double scrollX() const { return _scrollX; }
    const PointSet& points() const { return *_points; }

private:
    int _fillColor = 0;
    Ref<PointSet> _points;
    double _scrollX = 0;
    double _shiftY = 0;
    double _stageWidth = 0;
};

/// Six walking Ps march in place across the stage to a looping band, in front of a line of trees. The band's
/// loop keeps the step.
class ParadeHandler : public DepthContainer {
public:
    static constexpr double OFF_STAGE_X = -1100;
    /// Walk units a frame when the band cannot be heard.
    static constexpr double SILENT_WALK_RATE = 0.0125;
    static constexpr double BEATS_PER_LOOP = 32;

    struct Setup {
        const BezierGroupSequence& walk;
        const Palette& palette;
        ObjPosSet& positions;
        int treeColor = 0;
        double width = 0;
    };

    explicit ParadeHandler(const Setup& setup);

    ParadeMember& getMember(std::string_view label) const { return *_members.getObject(label); }
    const Array<Ref<ParadeMember>>& members() const { return _members.getAllObjects(); }
    void setTouchActive(bool active);
    void setViewShiftX(double x);
    void setViewShiftY(double y);
    void setFlagIntro(double prog);
    /// The flag's pole starts on the stick that the pinwheel left: its tip on the stage, and its direction.
    void setFlagInitCoords(Point2d global, double angle);
    void setViz(bool visible) { setVisible(visible); }

    void step(double pan);
    void updateRender();

    double walkProg() const { return _finalProg; }
    int cycleCount() const { return _cycleCount; }
    ParadeTreesBezier& trees() const { return *_trees; }
    ParadeDrum& drum() const { return *_drum; }
    ParadeFlag& flag() const { return *_flag; }
    ParadeCymbals& cymbals() const { return *_cymbals; }

private:
    void addMember(std::string_view label, double x, double y, double cycleOffset);
    void keepTimeWithTheBand(double loopProg);
    void dressMembers();

    Hash<Ref<ParadeMember>> _members;
    const BezierGroupSequence& _letterGroup;
    const Palette& _palette;
    Ref<ParadeTreesBezier> _trees;
    Ref<ParadeFlag> _flag;
    Ref<ParadeDrum> _drum;
    Ref<ParadeCymbals> _cymbals;
    double _treeVel = 0;
    double _lastCycleProg = 0;
    int _cycleCount = 0;
    double _finalProg = 0;
};

} // namespace quillory::letter_p
