/*
 * Works out a sound entry into attributes for the engine's group, bundle and model, and into the
 * finish its files are to get. The constructor passes one Options object through a chain of design
 * functions, and each takes out the options it understands. What remains at the end must be an
 * attribute the engine itself knows, so a misspelt option is reported instead of ignored. Errors
 * on the way are thrown again with the entry's place and event.
 */
#include "bundler/sound/sound_design.h"

#include "bundler/text.h"
#include "runtime/settings.h"
#include "sound/sound_props.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

// Loudness by role, in decibels of full scale.
constexpr double VOICE_LOUDNESS = -14;
constexpr double EFFECT_LOUDNESS = VOICE_LOUDNESS - 6;
constexpr double BACKGROUND_LOUDNESS = VOICE_LOUDNESS - 18;

/// An effect that goes on and on seems louder than one that only peaks as high.
constexpr double ROLLING_EFFECT_LOUDNESS = EFFECT_LOUDNESS - 3;

constexpr double DEFAULT_PITCH_VARIATION = 0.04;

/// An entry's options, each of which is taken out as it is understood.
class Options {
public:
    explicit Options(const Words& words) {
        // An option without "=" is stored with an empty value, which marks it as a flag. A name
        // given twice keeps its last value.
        for (const std::string& word : words) {
            const size_t equals = word.find('=');
            _values[word.substr(0, equals)] = equals == word.npos ? "" : word.substr(equals + 1);
        }
    }

    bool has(const std::string& name) const { return _values.contains(name); }
    // True only for a bare name. "loop=2" is no flag, so it is left in place for takePositive to
    // read.
    bool takeFlag(const std::string& name) {
        return has(name) && _values.at(name).empty() && _values.erase(name);
    }

    // The option must be there, so callers ask has() first; extracting a missing one gives no
    // value to read.
    std::string takeText(const std::string& name) { return _values.extract(name).mapped(); }

    double takeNumber(const std::string& name, double otherwise) {
        if (!has(name)) return otherwise;
        if (const auto number = parseNumber(takeText(name))) return *number;
        throw std::runtime_error(fmt::format("{} needs a number", name));
    }

    // Only a given number is checked, so a default of 0 can stand for "not given".
    double takePositive(const std::string& name, double otherwise) {
        const bool isGiven = has(name);
        const double number = takeNumber(name, otherwise);
        if (isGiven && number <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
        return number;
    }

    const SoundDesign::Attributes& rest() const { return _values; }

private:
    SoundDesign::Attributes _values;
};

void designCluster(SoundDesign& design, Options& options) {
    const Words times = splitWords(options.takeText("at"), ",");
    if (times.empty() ||
        !std::ranges::all_of(times, [](auto& time) { return parseNumber(time).has_value(); }))
        throw std::runtime_error("at needs a list of times");
    // The ranges and the sequence need one value for every time: at=0,0.5,1 with jitter=0.1 gives
    // three ranges of 0.1 and three zeros.
    const auto forEachTime = [&](double value) {
        return fmt::format("{}", fmt::join(Words(times.size(), numberText(value)), ","));
    };
    design.group["clusterTimes"] = fmt::format("{}", fmt::join(times, ","));
    design.group["clusterRanges"] = forEachTime(options.takeNumber("jitter", 0));
    design.group["clusterSequence"] = forEachTime(0);
}

void designPattern(SoundDesign& design, Options& options) {
    design.group["patternFrequency"] = numberText(options.takePositive("every", 0));
    design.group["patternFreqVariation"] = numberText(options.takeNumber("jitter", 0));
    if (options.has("attack")) design.group["patternAttack"] = options.takeText("attack");
    if (options.has("decay")) design.group["patternDecay"] = options.takeText("decay");
}

void designLoop(SoundDesign& design, Options& options) {
    design.finish.loops = true;
    // A bare "loop" gives the period 0, and "loop=2" gives 2.
    design.finish.period = options.takeFlag("loop") ? 0 : options.takePositive("loop", 0);
    design.model["loopWhenContinuous"] = "YES";
}

// The first match decides, in the order at, every, loop, once, rolling. An option of a kind that
// was not chosen stays behind for passOnEngineAttributes to judge. With none of them the sound is
// a plain cycle.
SoundGroupProps::Type designPlayback(SoundDesign& design, Options& options) {
    if (options.has("at")) {
        designCluster(design, options);
        return SoundGroupProps::CLUSTER;
    }
    if (options.has("every")) {
        designPattern(design, options);
        return SoundGroupProps::ROLLING_PATTERN;
    }
    if (options.has("loop"))
        designLoop(design, options);
    else if (options.takeFlag("once"))
        design.model["killWhenComplete"] = "NO";
    else if (!options.takeFlag("rolling"))
        return SoundGroupProps::CYCLE;
    return SoundGroupProps::ROLLING_CYCLE;
}

/// The level is in the file; the gain only makes up for a scene that never sends the full signal.
void designLevel(SoundDesign& design, Options& options) {
    const bool isLabel = design.event.starts_with("voice.");
    double loudness = design.isRolling ? ROLLING_EFFECT_LOUDNESS : EFFECT_LOUDNESS;
    if (options.takeFlag("voice") || isLabel) loudness = VOICE_LOUDNESS;
    // Tested last, so "background" wins over "voice" and over a label's own loudness. An effect
    // starts from -20 dB, or -23 if it rolls, and "level" is added to whichever was chosen.
    if (options.takeFlag("background")) loudness = BACKGROUND_LOUDNESS;
    design.finish.loudness = loudness + options.takeNumber("level", 0);

    // The engine applies the base gain of a rolling sound twice.
    const double gain =
        1 / options.takePositive("signal", isLabel ? AlphabetSettings::DEFAULT_LABEL_VOLUME : 1);
    // With signal=0.5 the gain is 2. A rolling sound gets the root, about 1.41, which comes to 2
    // again once applied twice.
    design.model["baseGain"] = numberText(design.isRolling ? std::sqrt(gain) : gain);
}

/// Tunes stay in tune, and a sound of a set length keeps it.
void designVariety(SoundDesign& design, Options& options) {
    // This only picks the default: a "vary" in the entry counts for tuned and fixed sounds too.
    const bool isFixed = design.finish.length > 0 || std::ranges::any_of(design.recipes, &Recipe::isTuned);
    design.model["pitchVariation"] =
        numberText(options.takeNumber("vary", isFixed ? 0 : DEFAULT_PITCH_VARIATION));
    design.group["randomizeSequence"] = design.bundle["randomizeSequence"] =
        options.takeFlag("inturn") ? "NO" : "YES";
}

// Has to run after the other design functions, since it treats every option still present as an
// attribute of the engine.
void passOnEngineAttributes(SoundDesign& design, const Options& options) {
    for (const auto& [name, value] : options.rest()) {
        // The part of a file that plays is the recipe's to cut.
        if (name == "timeRange") throw std::runtime_error("trim the recipe instead of giving timeRange");
        // The props made here serve only to test the name and value. The model is asked first, so
        // an attribute that both accept goes to the model.
        const bool isOfModel = SoundModelProps().set(name, value);
        // An empty value is a flag that no design function took.
        if (value.empty() || (!isOfModel && !SoundGroupProps().set(name, value)))
            throw std::runtime_error(fmt::format("the option \"{}\" has no meaning here", name));
        (isOfModel ? design.model : design.group)[name] = value;
    }
}

} // namespace

SoundDesign::SoundDesign(const SoundEntry& entry) : place(entry.place), event(entry.event) {
    try {
        Options options(entry.options);
        // The two must agree: "silent" with recipes is refused, and so is an entry with neither.
        if (options.takeFlag("silent") != entry.takes.empty())
            throw std::runtime_error("an event has either recipes, after \" = \", or the option \"silent\"");
        recipes = std::vector<Recipe>(entry.takes.begin(), entry.takes.end());

        SoundGroupProps props;
        props.type = designPlayback(*this, options);
        // Set before designLevel, which chooses the loudness and gain by it. Likewise the length
        // must be known before designVariety runs.
        isRolling = props.isRollingType();
        group["type"] = std::to_string(props.type);
        group["eventLink"] = event;
        finish.length = options.takePositive("length", 0);
        designLevel(*this, options);
        designVariety(*this, options);
        passOnEngineAttributes(*this, options);
    } catch (const std::runtime_error& error) {
        throw ContentError(place, fmt::format("{}: {}", event, error.what()));
    }
}

} // namespace quillory::bundler
