#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_x {

class XModel;
class XRayBones;
class XRayHandler;
class XylophoneHandler;

/// An X-ray lens on a cord is dragged over the X and shows its bones. Once it has seen the whole letter the
/// view zooms through it; each bone that is touched rolls over, and the picture tips down into a xylophone
/// with two mallets.
class LetterX : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;
    void initBookmarks() override;
    int getPortalBgColor() const override { return getColor("xylophone.bg"); }

private:
    void initPhases() override;
    void step() override;
    LabelCondition getLabelCondition(std::string_view key, bool activated) override;
    void onLetterPress(const Ref<TouchTracker>&) override;

    void buildScene();

    // The lens.
    void initXRay();
    void stepXRay();
    void stepLensIntro();
    void waitForZoom();
    bool lensHasSeenEnough();
    void startZoom();
    void stepZoom();
    void renderXRay();
    void endXRay();

    // The bones.
    void initBones();
    void stepBones();
    void endBones();

    // The xylophone.
    void initIntroXylophone();
    void stepIntroXylophone(double prog);
    void initXylophone();
    void stepXylophone();

    Ref<XRayHandler> _xRayHandler;
    Ref<XRayBones> _bones;
    Ref<XylophoneHandler> _xylophoneHandler;
    Ref<XModel> _xModel;
    LetterPose xyloPose;
    Point2d zoomPoint; ///< The letter grows about this point as the xylophone tips down.
};

} // namespace quillory::letter_x
