#pragma once

#include "runtime/array.h"

#include <string>
#include <string_view>
#include <variant>

namespace quillory {

/// Where one named property is stored; the first alternative when there is no such property.
using SoundProperty =
    std::variant<std::monostate, std::string*, double*, int*, bool*, FloatArray*, IntArray*>;

/// Tuning values that sounds.xml sets by name.
struct SoundProps {
    SoundProps() = default;
    SoundProps(SoundProps&&) = default;
    SoundProps& operator=(SoundProps&&) = default;
    virtual ~SoundProps() = default;

    virtual SoundProperty find(std::string_view name) = 0;

    /// Reads the text as the property's type. False when there is no such property.
    bool set(std::string_view name, std::string_view text);
};

/// How one sound file plays.
struct SoundModelProps : SoundProps {
    std::string path;
    double delay = 0;           ///< Seconds before a discrete sound starts.
    FloatArray timeRange{0, 1}; ///< The part that plays, as fractions of the file.
    double pitchShift = 1;      ///< The playback rate of discrete sounds.
    double pitchVariation = 0;
    double baseGain = 1;
    double gainVariation = 0;
    bool ignoreSignal = false;
    bool complexGain = false;                  ///< The gain follows the filter instead of the base gain.
    FloatArray signalToGainFilter{0, 1, 0, 1}; ///< Low signal, high signal, and the gain at each.
    int bundleIndex = 0;
    bool loopWhenContinuous = false;
    bool killAtZero = true;
    double attack = 0.05; ///< How far a continuous sound's signal rises in one steering step.
    double decay = 0.05;
    bool killWhenComplete = true;
    double fadeIn = 0; ///< As a fraction of the duration.
    double fadeOut = 0;

    static SoundModelProps makeSimple(std::string path, double baseGain = 1, double fadeIn = 0,
                                      double fadeOut = 0);
    static SoundModelProps makeRolling(std::string path, double baseGain, double attack, double decay,
                                       double fadeIn = 0, double fadeOut = 0, bool killWhenComplete = false);
    static SoundModelProps makeLoopedRolling(std::string path, double baseGain, double attack, double decay,
                                             double fadeIn = 0);

    SoundProperty find(std::string_view name) override;

    /// Scales the gains, and with them the rates at which they are steered.
    void applyVolumeMod(double factor);

    /// A time range is written against a file with an encoder's lead-in; this maps it, once, onto the sound
    /// as it was loaded.
    void normalizeForMP3Clipping(double seconds);
    void correctForMP3Clipping(double milliseconds);

    double getGainForSignal(double signal, bool noVariation, bool mayIgnoreSignal) const;

    /// Discrete sounds play at a rate within this of `pitchShift`.
    double pitchSpread() const;
    double lowestPitch() const { return pitchShift - pitchSpread(); }

private:
    bool _hasBeenNormalized = false;
};

/// How the next of several things is picked: in turn, or at random.
struct SoundSequenceProps : SoundProps {
    bool randomizeSequence = true;
    bool avoidRepeat = true;
    int stateIndex = -1; ///< The last pick.

    int incrementStateIndex(int count);
    int incrementStateIndexRandomly(int count);
};

struct SoundBundleProps : SoundSequenceProps {
    SoundProperty find(std::string_view name) override;
};

/// Which event fires a group, and what one firing makes of the group's models.
struct SoundGroupProps : SoundSequenceProps {
    enum Type { CYCLE, CLUSTER, ROLLING_CYCLE, ROLLING_PATTERN, ROLLING_SIMULTANEOUS };

    std::string eventLink;
    bool enabled = true;
    int type = CYCLE;
    double volumeMod = 1;
    bool bindToClock = true;       ///< Delays and intervals run on the clock, not in frames.
    FloatArray clusterTimes;       ///< The start delay of each sound of a cluster, in seconds.
    FloatArray clusterRanges;      ///< The width of the random spread around each time.
    IntArray clusterSequence;      ///< The bundle that each sound comes from.
    double patternFrequency = 0.3; ///< Seconds between the sounds of a pattern.
    double patternFreqVariation = 0;
    double patternGainVariation = 0;
    double patternAttack = 0.05;
    double patternDecay = 0.05;

    static SoundGroupProps makeCycle(bool randomizeSequence = false, bool avoidRepeat = true);
    static SoundGroupProps makeRollingCycle(bool randomizeSequence = false, bool avoidRepeat = true);
    static SoundGroupProps makeRollingSimultaneous();
    static SoundGroupProps makeRollingPattern();
    static SoundGroupProps makeCluster(FloatArray times, FloatArray ranges, IntArray sequence,
                                       bool randomizeSequence, bool avoidRepeat);

    SoundProperty find(std::string_view name) override;

    bool childrenAreContinuous() const { return type == ROLLING_CYCLE || type == ROLLING_SIMULTANEOUS; }
    bool isRollingType() const { return childrenAreContinuous() || type == ROLLING_PATTERN; }

    /// Wraps the cluster's sequence onto this many bundles.
    void updateIntegrity(int bundleCount);
};

/// A random amount within half the width on either side of 0.
double randomSpread(double width);

} // namespace quillory
