/*
 * Holds the logic behind the tuning data of models, bundles and groups: setting a property by name
 * from text, building common setups in code, and working out gains, ranges and the next index of a
 * sequence. set() asks the find() of the concrete class for a pointer to the named field, and
 * PropertyReader converts the text to the type of that field. The volume and clipping steps
 * rewrite fields in place, so later reads depend on which of them have run.
 */
#include "sound/sound_props.h"

#include "runtime/short_cuts.h"
#include "runtime/strings.h"
#include "sound/audio_utils.h"

namespace quillory {
namespace {

SoundProperty lookUp(std::string_view name,
                     std::initializer_list<std::pair<std::string_view, SoundProperty>> table) {
    // The pointers lead into the object that was asked, so a result must not outlive it. A name
    // that matches no key exactly, case included, gives the empty property, which set() reports as
    // false.
    for (const auto& [key, property] : table)
        if (key == name) return property;
    return {};
}

/// "true", "YES" and "1" are all true: only the first character that counts is looked at.
bool stringToBool(std::string_view text) {
    const auto skip = [&text](std::string_view characters) {
        text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    };
    skip(" \t\r\n");
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    skip("0");
    // What is left must begin with a listed character. "+01" comes down to "1" and is true; "0"
    // leaves nothing and "0.5" leaves ".5", so both are false.
    return text.find_first_of("YyTt123456789") == 0;
}

template <class T>
Array<T> stringToArray(std::string_view text, T (*read)(std::string_view)) {
    Array<T> values;
    for (const std::string& piece : splitString(text, ","))
        values.push(read(piece));
    return values;
}

// std::visit picks the overload by pointer type, so a new alternative in SoundProperty needs an
// overload here.
struct PropertyReader {
    std::string_view text;

    void operator()(std::monostate) const {}
    void operator()(std::string* value) const { *value = text; }
    void operator()(double* value) const { *value = stringToDouble(text); }
    void operator()(int* value) const { *value = stringToInt(text); }
    void operator()(bool* value) const { *value = stringToBool(text); }
    // The whole array is replaced. timeRange is read at 0 and 1 and signalToGainFilter at 0 to 3,
    // so the text for them has to hold at least 2 and 4 numbers.
    void operator()(FloatArray* values) const { *values = stringToArray(text, stringToFloat); }
    void operator()(IntArray* values) const { *values = stringToArray(text, stringToInt); }
};

SoundGroupProps makeGroupProps(int type, bool randomizeSequence = true, bool avoidRepeat = true) {
    SoundGroupProps props;
    props.type = type;
    props.randomizeSequence = randomizeSequence;
    props.avoidRepeat = avoidRepeat;
    return props;
}

} // namespace

// The offset is centred on 0: a width of 0.4 gives -0.2 to 0.2, so callers add it straight to a
// value.
double randomSpread(double width) {
    return width * (soundRandom().fraction() - 0.5);
}

bool SoundProps::set(std::string_view name, std::string_view text) {
    const SoundProperty property = find(name);
    std::visit(PropertyReader{text}, property);
    return !std::holds_alternative<std::monostate>(property);
}

SoundModelProps SoundModelProps::makeSimple(std::string path, double baseGain, double fadeIn,
                                            double fadeOut) {
    SoundModelProps props;
    props.path = std::move(path);
    props.baseGain = baseGain;
    props.fadeIn = fadeIn;
    props.fadeOut = fadeOut;
    return props;
}

SoundModelProps SoundModelProps::makeRolling(std::string path, double baseGain, double attack, double decay,
                                             double fadeIn, double fadeOut, bool killWhenComplete) {
    SoundModelProps props = makeSimple(std::move(path), baseGain, fadeIn, fadeOut);
    props.attack = attack;
    props.decay = decay;
    props.killWhenComplete = killWhenComplete;
    return props;
}

SoundModelProps SoundModelProps::makeLoopedRolling(std::string path, double baseGain, double attack,
                                                   double decay, double fadeIn) {
    SoundModelProps props = makeRolling(std::move(path), baseGain, attack, decay, fadeIn, 0, true);
    props.loopWhenContinuous = true;
    return props;
}

SoundProperty SoundModelProps::find(std::string_view name) {
    return lookUp(name, {{"path", &path},
                         {"delay", &delay},
                         {"timeRange", &timeRange},
                         {"pitchShift", &pitchShift},
                         {"pitchVariation", &pitchVariation},
                         {"baseGain", &baseGain},
                         {"gainVariation", &gainVariation},
                         {"ignoreSignal", &ignoreSignal},
                         {"complexGain", &complexGain},
                         {"signalToGainFilter", &signalToGainFilter},
                         {"bundleIndex", &bundleIndex},
                         {"loopWhenContinuous", &loopWhenContinuous},
                         {"killAtZero", &killAtZero},
                         {"attack", &attack},
                         {"decay", &decay},
                         {"killWhenComplete", &killWhenComplete},
                         {"fadeIn", &fadeIn},
                         {"fadeOut", &fadeOut}});
}

// Changes the properties in place, so factors multiply: 0.5 applied twice leaves a quarter of the
// gain. Of the filter, only entries 2 and 3 are gains; 0 and 1 are signal bounds and stay as they
// are.
void SoundModelProps::applyVolumeMod(double factor) {
    for (double* value : {&baseGain, &gainVariation, &attack, &decay})
        *value *= factor;
    if (!complexGain) return;
    signalToGainFilter[2] *= factor;
    signalToGainFilter[3] *= factor;
}

void SoundModelProps::normalizeForMP3Clipping(double seconds) {
    // Runs once for each object, since a second pass would shift the range again. A length of 0
    // returns before the flag is set, so a later load with a real length can still do it.
    if (seconds == 0 || std::exchange(_hasBeenNormalized, true)) return;
    constexpr double LEAD_IN = AudioUtils::MP3_CLIP_FROM_START_TIME;
    // Changes fractions of the file with its lead-in to fractions of the sound without it. Taking
    // a lead-in of 0.1 and 0.9 seconds of sound, 0.5 becomes (0.5 * 1 - 0.1) / 0.9, about 0.44; 1
    // stays 1, and 0 would fall below zero and is held at 0.
    for (const int end : {0, 1})
        timeRange[end] = std::max((timeRange[end] * (LEAD_IN + seconds) - LEAD_IN) / seconds, 0.0);
}

void SoundModelProps::correctForMP3Clipping(double milliseconds) {
    for (const int end : {0, 1})
        timeRange[end] =
            std::max(timeRange[end], AudioUtils::MP3_CLIP_FROM_START_TIME / (milliseconds * 0.001));
}

double SoundModelProps::getGainForSignal(double signal, bool noVariation, bool mayIgnoreSignal) const {
    const double variation = randomSpread(gainVariation);
    if (ignoreSignal && mayIgnoreSignal) return baseGain + variation;
    if (!complexGain) return (baseGain + variation) * signal;

    const FloatArray& filter = signalToGainFilter;
    if (signal < filter[0]) return 0;
    // With a filter of 0.2, 1, 0.1, 0.9 a signal of 0.6 lies halfway between 0.2 and 1 and gives
    // the gain halfway between 0.1 and 0.9, which is 0.5. A signal below 0.2 has already given 0.
    const double gain = blendNumbers(filter[2], filter[3], fractionBetween(filter[0], filter[1], signal));
    return noVariation ? gain : gain + variation;
}

double SoundModelProps::pitchSpread() const {
    return std::abs(ShortCuts::round(pitchVariation, 2));
}

int SoundSequenceProps::incrementStateIndex(int count) {
    if (randomizeSequence) return incrementStateIndexRandomly(count);
    // The new index is stored for the next pick. With 3 items, 2 is followed by 0. With none there
    // is nothing to wrap around, and the result is no usable position.
    return stateIndex = count > 0 ? wrapIndex(stateIndex + 1, count) : stateIndex + 1;
}

int SoundSequenceProps::incrementStateIndexRandomly(int count) {
    return stateIndex = ShortCuts::incrementStateIndexRandomly(stateIndex, count, avoidRepeat, soundRandom());
}

SoundProperty SoundBundleProps::find(std::string_view name) {
    return lookUp(name, {{"randomizeSequence", &randomizeSequence}, {"avoidRepeat", &avoidRepeat}});
}

SoundGroupProps SoundGroupProps::makeCycle(bool randomizeSequence, bool avoidRepeat) {
    return makeGroupProps(CYCLE, randomizeSequence, avoidRepeat);
}

SoundGroupProps SoundGroupProps::makeRollingCycle(bool randomizeSequence, bool avoidRepeat) {
    return makeGroupProps(ROLLING_CYCLE, randomizeSequence, avoidRepeat);
}

SoundGroupProps SoundGroupProps::makeRollingSimultaneous() {
    return makeGroupProps(ROLLING_SIMULTANEOUS);
}

SoundGroupProps SoundGroupProps::makeRollingPattern() {
    return makeGroupProps(ROLLING_PATTERN);
}

SoundGroupProps SoundGroupProps::makeCluster(FloatArray times, FloatArray ranges, IntArray sequence,
                                             bool randomizeSequence, bool avoidRepeat) {
    SoundGroupProps props = makeGroupProps(CLUSTER, randomizeSequence, avoidRepeat);
    props.clusterTimes = std::move(times);
    props.clusterRanges = std::move(ranges);
    props.clusterSequence = std::move(sequence);
    return props;
}

SoundProperty SoundGroupProps::find(std::string_view name) {
    return lookUp(name, {{"eventLink", &eventLink},
                         {"enabled", &enabled},
                         {"type", &type},
                         {"stateIndex", &stateIndex},
                         {"volumeMod", &volumeMod},
                         {"randomizeSequence", &randomizeSequence},
                         {"avoidRepeat", &avoidRepeat},
                         {"bindToClock", &bindToClock},
                         {"clusterTimes", &clusterTimes},
                         {"clusterRanges", &clusterRanges},
                         {"clusterSequence", &clusterSequence},
                         {"patternFrequency", &patternFrequency},
                         {"patternFreqVariation", &patternFreqVariation},
                         {"patternGainVariation", &patternGainVariation},
                         {"patternAttack", &patternAttack},
                         {"patternDecay", &patternDecay}});
}

void SoundGroupProps::updateIntegrity(int bundleCount) {
    // An index past the last bundle wraps: with 3 bundles, 0, 3, 4 becomes 0, 0, 1. With no
    // bundles the remainder would divide by zero, so the sequence is left alone.
    if (bundleCount == 0) return;
    for (int& bundle : clusterSequence)
        bundle %= bundleCount;
}

} // namespace quillory
