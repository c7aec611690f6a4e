/*
 * Writes a line of notes as the bytes of a MIDI file with a single track. Track keeps a running
 * time in seconds and reads one word at a time, either a setting for the words after it or a chord
 * with its length, slide and repeats. Events are sorted by tick as they are added, and finish()
 * turns them into a byte stream with the time between neighbours. A Track is finished once, after
 * its last word.
 */
#include "bundler/sound/score.h"

#include "bundler/text.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <regex>

namespace quillory::bundler {
namespace {

enum Status { NOTE_OFF = 0x80, NOTE_ON = 0x90, CONTROL = 0xB0, PROGRAM = 0xC0, BEND = 0xE0 };
enum Control { BANK = 0, DATA_ENTRY = 6, PARAMETER_LOW = 100, PARAMETER_HIGH = 101, ALL_NOTES_OFF = 123 };

// Counted from 0, this is the channel General MIDI calls 10 and keeps for drums.
constexpr int DRUM_CHANNEL = 9;
// In semitones, both up and down. The constructor sends it to the synthesizer, and bend() scales
// by it, so the two must agree.
constexpr int BEND_RANGE = 24;
constexpr double RING_SECONDS = 1.5;
constexpr double RELEASE_SECONDS = 2;

/// At MIDI's default tempo this makes a tick a millisecond.
constexpr int TICKS_PER_BEAT = 500;

std::string bigEndian(size_t value, int bytes) {
    std::string text;
    while (bytes-- > 0)
        text += static_cast<char>(value >> (8 * bytes));
    return text;
}

// Seven bits go in a byte, highest first, and all but the last byte have the top bit set. 500
// becomes 0x83 0x74: 3 * 128 + 116. The value must not be negative, or the shift would never reach
// 0.
std::string variableLength(int value) {
    std::string text(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) > 0)
        text.insert(text.begin(), static_cast<char>(value | 0x80));
    return text;
}

/// "C4" is middle C, key 60; a drum goes by its key's number.
int parseKey(const std::string& name) {
    static const std::regex NOTE("([A-G])([#b]?)([0-8])");
    // A letter's position is its number of semitones above C, with blanks for the black keys.
    // "Bb3" is 11 - 1 + 12 * 4 = 58.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    if (std::smatch note; std::regex_match(name, note, NOTE))
        return static_cast<int>(OCTAVE.find(name[0])) + (note[2] == "#") - (note[2] == "b") +
               12 * (std::stoi(note[3]) + 1);
    const double key = parseNumber(name).value_or(-1);
    if (key < 0 || key > 127) throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    return static_cast<int>(key);
}

/// One instrument's events, written word by word.
class Track {
public:
    explicit Track(const Instrument& instrument)
        : _channel(instrument.bank == Instrument::DRUM_BANK ? DRUM_CHANNEL : 0),
          _ring(instrument.rings() ? RING_SECONDS : 0) {
        if (_channel != DRUM_CHANNEL) add(0, CONTROL, {BANK, instrument.bank});
        add(0, PROGRAM, {instrument.program});
        // Parameter 0, 0 is the pitch bend range. It has to be selected, high and low, before the
        // data entry sets it.
        add(0, CONTROL, {PARAMETER_HIGH, 0});
        add(0, CONTROL, {PARAMETER_LOW, 0});
        add(0, CONTROL, {DATA_ENTRY, BEND_RANGE});
    }

    void write(const std::string& word) {
        static const std::regex SETTING(R"((step|ring|v)=(\d*\.?\d+))");
        // The parts are the chord, the key to slide to, the length in steps and the number of
        // repeats: "C4+E4>G4:2*3".
        static const std::regex NOTES(R"(([^:*>]+)(?:>([^:*]+))?(?::(\d*\.?\d+))?(?:\*(\d{1,3}))?)");
        std::smatch parts;
        if (std::regex_match(word, parts, SETTING)) {
            (parts[1] == "step"   ? _step
             : parts[1] == "ring" ? _ring
                                  : _velocity) = *parseNumber(parts.str(2));
            return;
        }
        if (!std::regex_match(word, parts, NOTES))
            throw std::runtime_error(fmt::format("\"{}\" is not a note", word));

        const double length = _step * parseNumber(parts.str(3)).value_or(1);
        // The time moves on for a rest "-" as well, which plays nothing but still takes its
        // length.
        for (int i = 0; i < parseNumber(parts.str(4)).value_or(1); ++i, _time += length)
            if (parts[1] != "-") playChord(splitWords(parts.str(1), "+"), parts[2], length);
    }

    std::string finish() {
        for (const auto& [key, time] : _releases)
            add(time, NOTE_OFF, {key, 0});
        // The constructor has already added events, so there is a last one even without notes. The
        // extra event keeps the track going while the sound dies away.
        add(_events.rbegin()->first / 1000.0 + RELEASE_SECONDS, CONTROL, {ALL_NOTES_OFF, 0});

        std::string bytes;
        int lastTick = 0;
        for (const auto& [tick, event] : _events)
            bytes += variableLength(tick - std::exchange(lastTick, tick)) + event;
        // A time of 0 followed by the closing event FF 2F 00.
        constexpr size_t END_OF_TRACK = 0x00FF2F00;
        return bytes + bigEndian(END_OF_TRACK, 4);
    }

private:
    void playChord(const std::vector<std::string>& notes, const std::string& slideTo, double length) {
        // A slide leaves the channel bent, so the wheel returns to the centre before the next
        // chord.
        bend(_time, 0);
        for (const std::string& note : notes)
            strike(parseKey(note), std::max(length, _ring));
        if (slideTo.empty() || notes.empty()) return;

        constexpr double BEND_INTERVAL = 0.004;
        // Measured from the first note, but a bend moves the whole channel, so all notes of the
        // chord slide by the same interval.
        const int semitones = parseKey(slideTo) - parseKey(notes[0]);
        if (std::abs(semitones) > BEND_RANGE) throw std::runtime_error("a slide spans two octaves at most");
        for (int i = 1; i * BEND_INTERVAL < length; ++i)
            bend(_time + i * BEND_INTERVAL, semitones * i * BEND_INTERVAL / length);
    }

    /// A key that still rings is let go first, or that release would cut the new note short.
    void strike(int key, double seconds) {
        // A release that is already past keeps its own time; a later one is moved forward to now.
        if (_releases.contains(key)) add(std::min(_releases[key], _time), NOTE_OFF, {key, 0});
        add(_time, NOTE_ON, {key, std::clamp(roundToInt(_velocity), 1, 127)});
        _releases[key] = _time + seconds;
    }

    void bend(double time, double semitones) {
        constexpr int CENTRE = 0x2000;
        // The centre is 8192: 24 semitones up give 16383, the most that 14 bits hold, and 24 down
        // give 1. The low seven bits are sent first.
        const int value = CENTRE + roundToInt((CENTRE - 1) * semitones / BEND_RANGE);
        add(time, BEND, {value & 0x7F, value >> 7});
    }

    void add(double time, Status status, std::initializer_list<int> data) {
        std::string event(1, static_cast<char>(status | _channel));
        event.append(data.begin(), data.end());
        // Events of the same tick stay in the order they were added, which keeps the setup before
        // the first note and a release before the new strike of its key.
        _events.emplace(roundToInt(time * 1000), event);
    }

    int _channel = 0;
    double _ring = 0;
    double _step = 0.25;
    double _velocity = 80;
    double _time = 0;
    std::map<int, double> _releases;
    std::multimap<int, std::string> _events;
};

} // namespace

std::string midiFile(const Instrument& instrument, std::string_view notes) {
    Track track(instrument);
    for (const std::string& word : splitWords(notes, " \t"))
        track.write(word);
    const std::string events = track.finish();
    const std::string header = bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(TICKS_PER_BEAT, 2);
    return "MThd" + bigEndian(header.size(), 4) + header + "MTrk" + bigEndian(events.size(), 4) + events;
}

} // namespace quillory::bundler
