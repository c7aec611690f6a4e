#pragma once

#include "runtime/object.h"
#include "sound/envelopes.h"

namespace quillory {

class AudioBuffer;

/// A loaded sound file, and the part of it that plays. A missing file is a sound of length 0.
class Sound {
public:
    explicit Sound(Ref<AudioBuffer> buffer);

    /// Keeps the part between two fractions of the whole file.
    void trimBuffer(double start, double end);

    /// The length stays, so that whatever still plays this sound keeps its timing, in silence.
    void destroyBuffer() { _sourceBuffer = _finalBuffer = nullptr; }

    const Ref<AudioBuffer>& getBuffer() const { return _finalBuffer; }
    double length() const { return _length; }

private:
    Ref<AudioBuffer> _sourceBuffer;
    Ref<AudioBuffer> _finalBuffer;
    double _length = 0;
};

/// What a player plays: a sound, and the envelope on its gain.
class SoundSourceWrapper {
public:
    SoundSourceWrapper() = default;

    /// A part less than the whole trims the sound itself, for everyone who shares it.
    explicit SoundSourceWrapper(Ref<Sound> sound, double start = 0, double end = 1);

    /// The same sound without the envelope.
    SoundSourceWrapper clone() const { return _sound ? SoundSourceWrapper(_sound) : SoundSourceWrapper(); }

    Ref<AudioBuffer> getBuffer() const { return _sound ? _sound->getBuffer() : nullptr; }
    double duration() const { return _actualDuration; }

    void addEnvelope(Ref<const Envelope> envelope) { _envelope = std::move(envelope); }
    void addGainFactor(double factor) { _gainFactor *= factor; }
    double getGainFactorAtPosition(double position) const;

    bool gainIsDynamic() const { return dynamic_cast<const RollingEnvelope*>(_envelope.get()); }
    const MultiFadeEnvelope* fixedEnvelope() const {
        return dynamic_cast<const MultiFadeEnvelope*>(_envelope.get());
    }

private:
    Ref<Sound> _sound;
    Ref<const Envelope> _envelope;
    double _actualDuration = 0;
    double _gainFactor = 1;
};

} // namespace quillory
