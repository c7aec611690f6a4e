#pragma once

#include "bundler/content.h"

namespace quillory::bundler {

/// A preset of the Fluid sound fonts.
struct Instrument {
    static constexpr int DRUM_BANK = 128;

    int bank = 0;
    int program = 0;

    Path soundFont() const;

    /// Struck or plucked, so that a note is left to ring.
    bool rings() const;

    /// Plays notes of the scale, which a random change of pitch would put out of tune.
    bool isTuned() const { return bank != DRUM_BANK && program < 115; }
};

/// By name ("marimba"), by program ("12") or by bank and program ("8:24"). Throws a std::runtime_error.
Instrument findInstrument(std::string_view name);

/// The MIDI file of a line of notes such as "step=0.1 C5 E5 - G5+C6:2". Throws a std::runtime_error.
std::string midiFile(const Instrument& instrument, std::string_view notes);

} // namespace quillory::bundler
