#pragma once

#include "alphabet/modal/modal_window.h"

namespace quillory {

class Quiz;

enum class GateResult { Failed = -1, Cancelled = 0, Passed = 1, AllLinksUnlocked = 2 };

/// The window that keeps small children out of grown-up matters: it names three solids, to be found among
/// eight. It reports once, just before it closes, and not at all when a tap outside closes it.
class ParentalGate : public ModalWindow {
public:
    using Callback = Invoker<void(GateResult)>;
    enum class Purpose { Information, Sharing };

    /// For every gate from now on. The first palette has "fill" and "button".
    static void setPalettes(Ref<Palette> gate, Ref<Palette> quiz, int backdropColor);
    static void launchWithCallback(Callback callback, Purpose purpose = Purpose::Information);

    /// The notice and the spoken advice after a wrong answer.
    static void showFailure(const Palette& dialogPalette, int backdropColor);

    ParentalGate(Callback callback, Purpose purpose);

    void setScale(double openness) override;
    void setTouchActive(bool active) override;
    void step() override;

    // These report a result and leave the gate open.
    void onParentalGateFail() { _callback(GateResult::Failed); }
    void onAllLinksUnlocked() { _callback(GateResult::AllLinksUnlocked); }

private:
    void buildCard();
    void addGateButton(std::string_view label, double x, Invoker<void()> callback);
    void spellOutTargets();

    /// Answers the x of the image's right edge.
    double addInstructionElement(std::string_view image, double x, int color);
    void onSubmit();
    void answer(GateResult result);

    static inline Ref<Palette> _gatePalette;
    static inline Ref<Palette> _quizPalette;
    static inline int _backdropColor = 0;

    Callback _callback;
    Ref<Shape> _shadow;
    Ref<Quiz> _quiz;
};

} // namespace quillory
