/*
 * Reads a script into a flat list of commands, each with the line it came from. Parser gives every
 * line to Words, which takes typed words from the left and throws a ScriptError at the first that
 * does not fit. A repeat is written out as soon as its `end` is read, so the player needs no
 * loops. Whether a target or module exists is not checked here; that shows only in the play.
 */
#include "replay/script.h"

#include "runtime/strings.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

namespace quillory::replay {
namespace {

using Kind = Journal::Kind;

// The frames between landing and lifting, which take one more each in the player, so a tap runs
// four.
constexpr int TAP_FRAMES = 2;
// Holds for the list with repeats written out. Nested repeats multiply: one command in three
// nested repeats of 100 just fits.
constexpr int MAX_COMMANDS = 1'000'000;

/// The words of one line, taken from the left.
class Words {
public:
    // Without a # find returns npos, and substr then keeps the whole line.
    Words(const std::string& text, int line) : line(line), _stream(text.substr(0, text.find('#'))) {}

    // Skipping blanks reaches the end of the text when no word is left, so a line with only a
    // comment counts as empty.
    bool isEmpty() { return (_stream >> std::ws).eof(); }
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line, message); }

    std::string word(std::string_view expected) {
        std::string word;
        if (!(_stream >> word)) fail(fmt::format("expected {}", expected));
        return word;
    }

    int count(std::string_view expected = "a number of frames", int least = 0) {
        return take(expected, [least](std::string_view text) {
            const std::optional<int> number = readNumber<int>(text);
            // An empty optional compares below any number, so this one test refuses both a word
            // that is no number and a number below `least`.
            return number >= least ? number : std::nullopt;
        });
    }

    int finger() { return count("a finger's number"); }
    int duration() { return count("a number of frames, at least 1", 1); }
    double number() { return take("a number", readNumber<double>); }
    Place destination() { return take("a place (x,y or @name or @name+x,y or +x,y)", Place::read); }

    Place landing() {
        const Place place = destination();
        if (place.origin == Place::Origin::Finger) fail("only a finger that is down can move by +x,y");
        return place;
    }

    const int line = 0;

private:
    template <class Convert>
    auto take(std::string_view expected, Convert convert) -> std::decay_t<decltype(*convert(""))> {
        const std::string text = word(expected);
        const auto value = convert(text);
        if (!value) fail(fmt::format("expected {}, not \"{}\"", expected, text));
        return *value;
    }

    std::istringstream _stream;
};

using Action = decltype(Command::action);

Action parseUntil(Words& words) {
    const std::string what = words.word("what to wait for");
    if (what == "target") {
        const std::string name = words.word("a name");
        // The test counts as 0 or 1, so it drops a leading @: "@door" and "door" both wait for
        // "door".
        return UntilTarget{name.substr(name.starts_with('@')), words.count()};
    }
    if (what == nameOf(Kind::Complete)) return UntilEvent{Kind::Complete, "", words.count()};
    for (const Kind kind : {Kind::Module, Kind::Phase, Kind::Label, Kind::Sound})
        if (what == nameOf(kind)) return UntilEvent{kind, words.word("a name"), words.count()};
    words.fail(fmt::format("cannot wait for \"{}\"", what));
}

Action parseShot(Words& words) {
    const std::string name = words.word("a name");
    // The player writes its own sheet.png beside the shots, and a slash would lead into another
    // folder.
    if (name == "sheet" || name.find('/') != std::string::npos)
        words.fail(fmt::format("a shot cannot be called \"{}\"", name));
    return Shot{name};
}

Action parseAction(const std::string& verb, Words& words) {
    const Place staying{Place::Origin::Finger};
    // Braces evaluate their parts from left to right, so words are taken in the order they are
    // written. Parentheses would not promise that.
    if (verb == "tap") return Drag{words.landing(), staying, TAP_FRAMES};
    if (verb == "hold") return Drag{words.landing(), staying, words.count()};
    if (verb == "drag") return Drag{words.landing(), words.destination(), words.duration()};
    if (verb == "down") return Down{words.finger(), words.landing()};
    if (verb == "move") return Move{words.finger(), words.destination(), words.duration()};
    if (verb == "up") return Up{words.finger()};
    if (verb == "corners") return Corners{};
    if (verb == "tilt") return Tilt{{words.number(), words.number(), words.number()}};
    if (verb == "wait") return Wait{words.count()};
    if (verb == "until") return parseUntil(words);
    if (verb == "shot") return parseShot(words);
    if (verb == "monkey") return Flail{words.count()};
    words.fail(fmt::format("unknown command \"{}\"", verb));
}

class Parser {
public:
    void parseLine(Words words) {
        if (words.isEmpty()) return;
        const std::string verb = words.word("a command");
        if (verb == "open")
            parseOpen(words);
        else if (verb == "repeat")
            _repeats.push({words.line, _script.commands.count(), words.count("a count, at least 1", 1)});
        else if (verb == "end")
            endRepeat(words);
        else
            _script.commands.push({words.line, parseAction(verb, words)});
        if (!words.isEmpty()) words.fail(fmt::format("unexpected \"{}\"", words.word("")));
        // Blank and comment lines have returned above, so `open` may still follow them.
        _isFirstLine = false;
    }

    Script finish() {
        // The last one on the stack is the innermost repeat still open.
        if (!_repeats.isEmpty()) throw ScriptError(_repeats.last().line, "repeat without an end");
        return std::move(_script);
    }

private:
    struct Repeat {
        int line = 0;
        int firstCommand = 0;
        int times = 0;
    };

    void parseOpen(Words& words) {
        if (!_isFirstLine) words.fail("open must come first");
        _script.openLine = words.line;
        _script.openModule = words.word("a module's key");
        // `open B` takes B as the furthest letter too, and `open B D` takes D. A longer key alone
        // leaves it empty, and the player then uses "A".
        if (_script.openModule.size() == 1) _script.furthestLetter = _script.openModule;
        if (!words.isEmpty()) _script.furthestLetter = words.word("a letter");
    }

    void endRepeat(const Words& words) {
        if (_repeats.isEmpty()) words.fail("end without a repeat");
        const Repeat repeat = _repeats.pop();
        Array<Command>& commands = _script.commands;
        // The body already stands in the list once, so two commands repeated 3 times need 4 more.
        // The product is taken in 64 bits, as it could overflow an int before the limit is tested.
        const std::int64_t extra = std::int64_t{commands.count() - repeat.firstCommand} * (repeat.times - 1);
        if (commands.count() + extra > MAX_COMMANDS) words.fail("too many repeats");
        // The reading place runs on into the copies just made: with the body at 5 and 6, it reads
        // 5, 6, 7, 8, which gives the body twice more.
        for (int i = 0; i < extra; ++i)
            commands.push(commands[repeat.firstCommand + i]);
    }

    Script _script;
    Array<Repeat> _repeats;
    bool _isFirstLine = true;
};

} // namespace

Script Script::parse(std::string_view text) {
    Parser parser;
    int line = 0;
    // Lines count from 1, since 0 means the launch in a ScriptError.
    for (const std::string& words : splitString(text, "\n"))
        parser.parseLine({words, ++line});
    return parser.finish();
}

} // namespace quillory::replay
