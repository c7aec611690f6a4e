#pragma once

#include "runtime/array.h"

namespace quillory {

/// Maps a position in a playing sound, in seconds, to a gain factor.
class Envelope {
public:
    virtual ~Envelope() = default;
    virtual double getGainFactorAtPosition(double position) const = 0;
};

/// The part of a continuous sound's loudness that does not change with its signal.
struct RollingShape {
    double gainMod = 1;
    double fadeIn = 0; ///< As a fraction of the duration.
    double fadeOut = 0;
    bool startIsOverlap = false; ///< The fade is one side of a cross-fade, and keeps the power constant.
    bool endIsOverlap = false;
};

/// The gain that a continuous sound is being steered to, under its fades.
class RollingEnvelope final : public Envelope {
public:
    RollingEnvelope(double duration, RollingShape shape, double gain)
        : _duration(duration), _shape(shape), _nextVol(gain) {}

    double getGainFactorAtPosition(double position) const override { return _nextVol * getVolMod(position); }
    void setNextVolume(double gain) { _nextVol = gain; }
    double duration() const { return _duration; }

private:
    double getVolMod(double position) const;

    double _duration = 0;
    RollingShape _shape;
    double _nextVol = 0;
};

struct EnvelopeVertex {
    double time = 0;
    double amount = 0;
};

/// The fixed fades of a discrete sound: straight lines between vertices, and silence outside them.
class MultiFadeEnvelope final : public Envelope {
public:
    /// The vertices' times come as fractions of the duration, and are kept in seconds.
    MultiFadeEnvelope(double duration, Array<EnvelopeVertex> vertices);

    double getGainFactorAtPosition(double position) const override;
    const Array<EnvelopeVertex>& vertices() const { return _vertices; }

private:
    Array<EnvelopeVertex> _vertices;
};

} // namespace quillory
