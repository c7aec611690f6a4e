/*
 * Reads the words of a recipe into layers and the effects on their mix. Recipe cuts the words at
 * "|" and "+", and a LayerReader works through one layer's words, removing what it understands
 * until only the effects are left. Recordings are looked up, and note and speech scripts written,
 * while reading, so a mistake in the words surfaces here as an exception.
 */
#include "bundler/sound/recipe.h"

#include "bundler/sound/speech.h"
#include "bundler/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace quillory::bundler {
namespace {

const Path SAMPLE_FOLDER = "/usr/share/sonic-pi/samples";
const Path STAMP_FOLDER = "/usr/share/tuxpaint/stamps";

Path findSample(const std::string& name) {
    const Path file = SAMPLE_FOLDER / (name + ".flac");
    if (!exists(file)) throw std::runtime_error(fmt::format("there is no sample \"{}\"", name));
    return file;
}

/// A stamp goes by its file's name, whichever folder it is sorted into.
Path findStamp(const std::string& name) {
    // The folder tree is walked on the first call only, and the map is kept for later ones.
    static const std::map<std::string, Path> STAMPS = [] {
        std::map<std::string, Path> stamps;
        for (const Path& file : std::filesystem::recursive_directory_iterator(STAMP_FOLDER)) {
            if (file.extension() != ".ogg") continue;
            Path& known = stamps[file.stem()];
            // Directory iteration has no set order, so of two files with the same name the one
            // with the lesser path wins, whichever is met first.
            if (known.empty() || file < known) known = file;
        }
        return stamps;
    }();
    if (!STAMPS.contains(name)) throw std::runtime_error(fmt::format("there is no stamp \"{}\"", name));
    return STAMPS.at(name);
}

class LayerReader {
public:
    explicit LayerReader(Words words) : _words(std::move(words)) {}

    Layer read() {
        // Placement words must go first, because take() reads from the front: in "@0.2 sample x"
        // the source would otherwise be "@0.2".
        std::erase_if(_words, [this](const std::string& word) { return readPlacement(word); });
        readSource(take("a source"));
        // Whatever no earlier step took is handed on as effects, in its original order.
        _layer.effects = _words;
        return _layer;
    }

private:
    /// "@0.2" and "-6dB" may stand anywhere in a layer.
    bool readPlacement(std::string_view word) {
        const bool isStart = word.starts_with('@');
        if (!isStart && !word.ends_with("dB")) return false;
        const auto number = parseNumber(isStart ? word.substr(1) : word.substr(0, word.size() - 2));
        if (!number) throw std::runtime_error(fmt::format("\"{}\" is neither a time nor a level", word));
        (isStart ? _layer.start : _layer.level) = *number;
        return true;
    }

    void readSource(const std::string& kind) {
        if (kind == "sample" || kind == "stamp") {
            _layer.source = kind == "sample" ? Layer::Source::Sample : Layer::Source::Stamp;
            _layer.name = take("a recording's name");
            _layer.file = kind == "sample" ? findSample(_layer.name) : findStamp(_layer.name);
        } else if (kind == "play") {
            const Instrument instrument = findInstrument(take("an instrument"));
            _layer.source = Layer::Source::Notes;
            _layer.file = instrument.soundFont();
            _layer.script = midiFile(instrument, take("notes"));
            _layer.isTuned = instrument.isTuned();
        } else if (kind == "say") {
            _layer.source = Layer::Source::Speech;
            // Removed before the words to say are taken, so "slowly" may stand before or after
            // them.
            const Pace pace = std::erase(_words, "slowly") ? Pace::Slow : Pace::Usual;
            _layer.script = speechScript(take("words to say"), pace, Recipe::SPEECH_FILE);
            _layer.isTuned = true;
        } else if (kind != "synth") {
            throw std::runtime_error(fmt::format("\"{}\" is not sample, stamp, play, say or synth", kind));
        } else if (_words.empty() || parseNumber(_words[0]).value_or(0) <= 0) {
            throw std::runtime_error("synth needs a length in seconds");
        }
    }

    std::string take(std::string_view what) {
        if (_words.empty()) throw std::runtime_error(fmt::format("expected {}", what));
        const std::string word = _words.front();
        _words.erase(_words.begin());
        return word;
    }

    Words _words;
    Layer _layer;
};

} // namespace

// For the words a + b | c this gives the layers {a} and {b} and the effects {c}. Without a bar,
// find answers the end, and the effects stay empty.
Recipe::Recipe(const Words& words) : text(fmt::format("{}", fmt::join(words, "\t"))) {
    const auto bar = std::ranges::find(words, "|");
    if (bar != words.end()) effects.assign(bar + 1, words.end());
    for (auto first = words.begin();; ++first) {
        const auto last = std::find(first, bar, "+");
        // An empty stretch, as from no words at all or two "+" in a row, fails in the reader with
        // "expected a source".
        layers.push_back(LayerReader({first, last}).read());
        if (last == bar) return;
        first = last;
    }
}

// One tuned layer is enough, since the layers are mixed into one sound.
bool Recipe::isTuned() const {
    return std::ranges::any_of(layers, &Layer::isTuned);
}

} // namespace quillory::bundler
