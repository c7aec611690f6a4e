#pragma once

#include "display/sprite.h"

namespace quillory {

class Palette;
class QuizShape;

/// Eight turning solids in a chance order, of which three, drawn by chance, are to be selected.
/// A script finds those as `@asked1` to `@asked3`, and the others as `@unasked1` onward.
class Quiz : public Sprite {
public:
    explicit Quiz(const Palette& palette);

    void step();
    void setTouchActive(bool active);

    /// The solids grow over the second half.
    void setFadeIn(double prog);

    /// The names of the solids that are asked for.
    const Array<std::string_view>& getQuizItems() const { return _targetFormNames; }
    bool enoughChosen() const;
    bool isCorrect() const;

private:
    void makeForms(const Palette& palette);
    void chooseTargets();

    Array<Ref<QuizShape>> _items;
    Array<std::string_view> _targetFormNames;
};

} // namespace quillory
