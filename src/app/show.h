#pragma once

#include "app/stage_size.h"

#include <memory>

namespace quillory {

class Sprite;

/// What the shell puts on the stage: the alphabet or, in the shell's own tests, a sample picture.
class Show {
public:
    using Launcher = std::unique_ptr<Show> (*)(const StageSize&);

    virtual ~Show() = default;

    /// The top of the display list.
    virtual Sprite& root() = 0;

    /// The frame's work, after touches and timers.
    virtual void step() = 0;

    /// The grown-ups' shortcut: every letter counts as reached, and the menu opens.
    virtual void openEveryLetter() = 0;
};

/// Reads the bundle and begins where the child left off. Throws a std::runtime_error when it cannot.
std::unique_ptr<Show> launchAlphabet(const StageSize& stage);

} // namespace quillory
