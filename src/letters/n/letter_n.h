#pragma once

#include "letters/framework/letter_module.h"

namespace quillory {
class ObjPosSetSequence;
}

namespace quillory::letter_n {

class NeckHandler;
class NeighborsHandler;
class NoseHandler;

/// N is a house of neighbours. Children open its windows and lean out; a nose slides out of its side and
/// swells while it is held; then the N grows a long neck with a bow tie, which bends, and nods when the tie
/// is pressed.
class LetterN : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;

protected:
    void initPhases() override;
    void step() override;
    void onLetterPress(const Ref<TouchTracker>& tracker) override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    ThreeDeeTransform getLetterLocalTransform() override;

private:
    static void addColorOnce(Palette& palette, std::string_view path, int color);
    void setupNeighbors();
    void setupNose();
    void setupNeck();

    void initNeighbors();
    void stepNeighbors();
    void shiftViewToNeighbors();
    void stepNeighborsDepth();
    void onNeighborRelease();
    bool facePressed(const TouchTracker& tracker) const;

    void initNoseEmerge();
    void stepNoseEmerge(double prog);
    void endNoseEmerge();
    void stepNeighborsAndNose();
    void onNoseInflate(int direction);

    void initNeckGrow();
    void stepNeckGrow(double prog);
    void endNeckGrow();
    void stepNeighborsAndNoseAndNeck();
    void bendLetterWithNeck();
    void onNod();

    const Ref<DisplayLetterSection>& mainSection() const { return _mainSection; }
    bool allNeighborsOut() const;
    double viewTurnZ() const;

    Ref<NeighborsHandler> _neighbors;
    Ref<NoseHandler> _noseHandler;
    Ref<NeckHandler> _neckHandler;
    Ref<DisplayLetterSection> _mainSection;
    Ref<ThreeDeeLooseShape> _topEdgeStrip; ///< Whether it shows tells which way the top windows face.
    DisplayLetterSection::Sides _noseFaceStrips;
    Point2d _neckAlignmentOffset{120, 0};
    Ref<ObjPosSetSequence> _blendedWindowPositions;
    ThreeDeePointList _topNeighborUpdatePoints;
    int _noseReleaseCount = 0;
    Invoker<void()> _onAttentionJolt;
    LetterPose _neighborFinalPose;
    LetterPose _tempNosePose;
    Ref<DepthContainer> _letterInsideClip = make<DepthContainer>();
    int _neighborsTouchCount = 0;
};

} // namespace quillory::letter_n
