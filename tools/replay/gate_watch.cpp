#include "replay/gate_watch.h"

#include "alphabet/info/info_layer.h"
#include "alphabet/modal/modal_window_manager.h"
#include "alphabet/modal/parental_gate.h"
#include "alphabet/modal/quiz.h"
#include "alphabet/modal/quiz_shape.h"

#include <algorithm>
#include <vector>

namespace quillory::replay {
namespace {

template <class T>
const T* findChild(const DisplayObject& parent) {
    for (const Ref<DisplayObject>& child : parent.getChildren())
        if (const auto* found = dynamic_cast<const T*>(child.get())) return found;
    return nullptr;
}

/// Told from the solids themselves, not from the quiz's own verdict. A solid toggles as a finger lands, and
/// the gate answers as one lifts, which comes later in a frame; from then on the solids take no touch. So
/// what is selected at the end of the frame is what was selected when the answer was given.
bool selectsTheNamedSolids(const Quiz& quiz) {
    std::vector<std::string_view> named(quiz.getQuizItems().begin(), quiz.getQuizItems().end());
    std::vector<std::string_view> selected;
    for (const Ref<DisplayObject>& child : quiz.getChildren())
        if (const auto* solid = dynamic_cast<const QuizShape*>(child.get()); solid && solid->isSelected())
            selected.push_back(solid->type);
    std::ranges::sort(named);
    std::ranges::sort(selected);
    return selected == named;
}

} // namespace

bool GateWatch::check() {
    const bool opened = InfoLayer::IS_OPEN && !_wasOpen;
    _wasOpen = InfoLayer::IS_OPEN;
    if (!opened) return true;
    ++_openings;
    const ParentalGate* gate = findChild<ParentalGate>(ModalWindowManager::shared());
    const Quiz* quiz = gate ? findChild<Quiz>(*gate) : nullptr;
    return quiz && selectsTheNamedSolids(*quiz);
}

} // namespace quillory::replay
