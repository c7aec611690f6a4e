#pragma once

#include "alphabet/frame_module.h"

namespace quillory {

class InfoIcon;
class InfoLayer;
class LetterFieldTitle;
class TitleLetter;
class TouchHandler;
enum class GateResult;

/// The first screen. The name is tossed in; a touch blows it away and leaves an A, and a touch on the A
/// begins the alphabet. The icon in the corner leads grown-ups through the gate to the information overlay.
class TitleScreen : public FrameModule {
public:
    void initCustomScreen(Ref<Palette> palette, std::string_view maxLetterKey) override;
    void metaStep() override;

    bool infoActive() const { return _infoActive; }
    bool isIdle() const;

private:
    void buildInfoIcon();
    void buildInfoLayer();
    void buildTitle();
    void buildZoomLetter();
    bool hitTestTitle(double x, double y, bool shapeFlag) const;

    void stepToss();
    void stepBlowaway();
    void stepZoom();
    void updateColors();
    void updateMenuIcon(int color);

    void onTitleTouch();
    void onLetterLinkTouch();
    void onIconTouch();
    void onLinkParentalGateResult(GateResult result);
    void closeInfo();

    Ref<LetterFieldTitle> _titleTossWidget;
    Ref<TouchHandler> _titleTouchHandler;
    Ref<TitleLetter> _looseLetter;
    Ref<TouchHandler> _looseLetterTouchHandler;
    Ref<InfoIcon> _infoIcon;
    Ref<InfoLayer> _infoLayer;

    ProgCounter _intro{90};
    ProgCounter _outro{30};
    ProgCounter _letterZoom{40};
    ProgCounter _infoIntroCounter{60}; ///< How far the screen has taken on the overlay's colours.
    bool _blowingAway = false;
    bool _zoomingIn = false;
    bool _infoActive = false;
};

} // namespace quillory
