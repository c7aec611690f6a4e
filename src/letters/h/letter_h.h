#pragma once

#include "letters/framework/letter_module.h"

namespace quillory::letter_h {

class AnimalHead;
class Hand;

/// H turns into a stitched hand. Each digit that is pressed grows the head of an animal, and the view draws
/// nearer as they gather.
class LetterH : public LetterModule {
public:
    void initBehaviors() override;
    bool stepModuleComplete() override;

private:
    /// A move of the view, which is made only once.
    enum class Move { Ahead, Running, Done };

    void initPhases() override;
    void step() override;
    void modifyLetterDistro(BezierGroup& shape) override;
    void onLetterPress(const Ref<TouchTracker>&) override;

    void buildHand();
    void initHandTransform();
    void stepHandTransform(double prog);
    void initHandIntro();
    void stepHandIntro(double prog);
    void fadeInHand(double prog);

    void stepCloseIn();
    void stepZoom();
    /// Answers whether the view has arrived.
    bool stepViewMove(std::string_view counter, double length, std::string_view from, std::string_view to);

    void onFingerTipPress(int finger);
    void onAnimalAnimate(AnimalHead& head);
    int headActiveCount() const;
    bool allHeadsOut() const { return headActiveCount() == _heads.count(); }
    bool animalLabelsShown() const;
    bool animalLabelsComplete() const;

    Ref<DepthContainer> _handContent;
    Ref<Hand> _hand;
    Array<Ref<AnimalHead>> _heads; ///< From the thumb to the little finger.
    Move _closeIn = Move::Ahead;
    Move _zoom = Move::Ahead;
};

} // namespace quillory::letter_h
