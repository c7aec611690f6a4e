#pragma once

#include "alphabet/modal/quiz_shape.h"

namespace quillory {

/// A kind of solid that the quiz shows.
struct QuizSolid {
    std::string_view name;
    Ref<QuizShape> (*make)(const QuizColors&) = nullptr;
};

/// All eight kinds.
Array<QuizSolid> getQuizSolids();

} // namespace quillory
