#pragma once

#include "bundler/sound/process.h"
#include "bundler/sound/score.h"

namespace quillory::bundler {

/// One source of a recipe, with the SoX effects that shape it.
struct Layer {
    enum class Source { Sample, Stamp, Notes, Speech, Synth };

    Source source = Source::Synth;
    std::string name;   ///< Of a sample or a stamp.
    Path file;          ///< The recording, or the sound font.
    std::string script; ///< The MIDI file, or Festival's script.
    bool isTuned = false;
    Words effects;
    double start = 0; ///< In seconds.
    double level = 0; ///< In decibels, against the other layers, which all begin equally loud.
};

/// How one sound file is made: `layer + layer | effects on their mix`.
struct Recipe {
    /// Where Festival's script leaves its sound.
    static constexpr const char* SPEECH_FILE = "speech.wav";

    /// Throws a std::runtime_error that says what is wrong with the words.
    explicit Recipe(const Words& words);

    bool isTuned() const;

    std::string text;
    std::vector<Layer> layers;
    Words effects;
};

} // namespace quillory::bundler
