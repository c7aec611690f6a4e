/*
 * Deals the solids at random onto the places of a layout and then draws the names to be asked for.
 * The solids are made first, since naming their touch handlers needs both lists. Whether a solid
 * is selected is kept in the solid itself, and the quiz only counts and compares when it is asked.
 */
#include "alphabet/modal/quiz.h"

#include "alphabet/modal/quiz_solids.h"
#include "data/data_manager.h"
#include "runtime/short_cuts.h"

namespace quillory {
namespace {

constexpr int NUM_TARGETS = 3;

// Draws without putting back, so no item comes up twice. The array must not be empty.
template <class T>
T takeRandomItem(Array<T>& items) {
    const int index = ShortCuts::getRandom(items.count());
    const T item = items[index];
    items.remove(index);
    return item;
}

} // namespace

Quiz::Quiz(const Palette& palette) {
    makeForms(palette);
    chooseTargets();
}

void Quiz::makeForms(const Palette& palette) {
    const QuizColors colors{palette.getColor("superLight"), palette.getColor("light"),
                            palette.getColor("mid"), palette.getColor("dark"), palette.getColor("select")};
    const Ref<ObjPosSet> layout = DataManager::getObjPosSet("Info_quizLayout");
    Array<QuizSolid> solids = getQuizSolids();
    for (const Ref<ObjPosData>& place : layout->getObjects()) {
        // Places beyond the number of solids stay empty.
        if (solids.isEmpty()) break;
        const QuizSolid solid = takeRandomItem(solids);
        QuizShape& item = *_items.push(addChild(solid.make(colors)));
        item.type = solid.name;
        // A place 150 wide gives a scale of 0.5.
        item.maxScale = place->width / QuizShape::FULL_WIDTH;
        item.setScaleXY(item.maxScale);
        item.setPosition(place->toPoint());
    }
}

void Quiz::chooseTargets() {
    // The icosahedron and the torus are missing here, so they are only ever wrong answers.
    Array<std::string_view> names{"cone", "cube", "cylinder", "sphere", "pyramid", "hemisphere"};
    for (int i = 0; i < NUM_TARGETS; ++i)
        _targetFormNames.push(takeRandomItem(names));
    int unasked = 0;
    for (const Ref<QuizShape>& item : _items) {
        // If cube, sphere and cone are drawn in that order, the sphere becomes "asked2".
        const int index = _targetFormNames.indexOf(item->type);
        item->setTouchName(index < 0 ? "unasked" + std::to_string(++unasked)
                                     : "asked" + std::to_string(index + 1));
    }
}

void Quiz::step() {
    for (const Ref<QuizShape>& item : _items)
        item->step();
}

void Quiz::setTouchActive(bool active) {
    for (const Ref<QuizShape>& item : _items)
        item->setTouchActive(active);
}

void Quiz::setFadeIn(double prog) {
    // At 0.75 a solid has half of its maxScale.
    for (const Ref<QuizShape>& item : _items)
        item->setScaleXY(item->maxScale * fractionBetween(0.5, 1, prog));
}

bool Quiz::enoughChosen() const {
    return std::ranges::count_if(_items, &QuizShape::isSelected) == NUM_TARGETS;
}

// Each solid is dealt at most once, so three selected with no wrong one among them must be the
// three targets.
bool Quiz::isCorrect() const {
    return enoughChosen() && std::ranges::none_of(_items, [this](const Ref<QuizShape>& item) {
               return item->isSelected() && !_targetFormNames.contains(item->type);
           });
}

} // namespace quillory
