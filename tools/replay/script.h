#pragma once

#include "app/journal_lines.h"
#include "app/stage_place.h"
#include "runtime/array.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace quillory::replay {

/// A script that cannot be read, or whose play went wrong.
class ScriptError : public std::runtime_error {
public:
    /// Line 0 is the launch.
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line = 0;
};

using Place = StagePlace;

// clang-format off
struct Down { int finger = 0; Place place; };
struct Move { int finger = 0; Place place; int frames = 0; };
struct Up { int finger = 0; };
struct Drag { Place from; Place to; int frames = 0; }; ///< Taps and holds are drags that go nowhere.
struct Corners {};
struct Tilt { Point3d gravity; };
struct Wait { int frames = 0; };
struct UntilEvent { Journal::Kind kind{}; std::string value; int maxFrames = 0; };
struct UntilTarget { std::string name; int maxFrames = 0; };
struct Shot { std::string name; };
struct Flail { int frames = 0; };
// clang-format on

struct Command {
    int line = 0;
    std::variant<Down, Move, Up, Drag, Corners, Tilt, Wait, UntilEvent, UntilTarget, Shot, Flail> action;
};

/// A play-through; README.md describes the language.
struct Script {
    std::string openModule; ///< Empty for a first launch.
    std::string furthestLetter;
    int openLine = 0;
    Array<Command> commands; ///< With repeats written out.

    /// Throws a ScriptError.
    static Script parse(std::string_view text);
};

} // namespace quillory::replay
