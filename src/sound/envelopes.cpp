/*
 * Computes the gain factor at a position in a sound, either from a fade at each end under a
 * steered gain or from vertices joined by straight lines.
 */
#include "sound/envelopes.h"

#include "runtime/numbers.h"

namespace quillory {
namespace {

/// A fade shorter than this, in seconds, is no fade.
constexpr double SHORTEST_FADE = 0.001;

double shapeFade(double fraction, bool isOverlap) {
    return isOverlap ? std::sqrt(fraction) : fraction;
}

} // namespace

double RollingEnvelope::getVolMod(double position) const {
    const double fadeInTime = _shape.fadeIn * _duration;
    const double fadeOutTime = _shape.fadeOut * _duration;
    // Without a fade-in the time is 0, and a position of 0 fails this test, which avoids dividing
    // by zero.
    if (position < fadeInTime)
        return _shape.gainMod * shapeFade(position / fadeInTime, _shape.startIsOverlap);
    if (position > _duration - fadeOutTime)
        return _shape.gainMod *
               shapeFade(clampToUnit((_duration - position) / fadeOutTime), _shape.endIsOverlap);
    return _shape.gainMod;
}

MultiFadeEnvelope::MultiFadeEnvelope(double duration, Array<EnvelopeVertex> vertices)
    : _vertices(std::move(vertices)) {
    for (EnvelopeVertex& vertex : _vertices)
        vertex.time *= duration;

    const auto isInstant = [this](int segment) {
        return _vertices.count() > 1 &&
               std::abs(_vertices[segment + 1].time - _vertices[segment].time) < SHORTEST_FADE;
    };
    // An end segment too short to be a fade loses its outer vertex, so the sound starts or ends at
    // the inner amount. The times must already be in seconds here.
    if (isInstant(0)) _vertices.remove(0);
    if (isInstant(_vertices.count() - 2)) _vertices.pop();
}

double MultiFadeEnvelope::getGainFactorAtPosition(double position) const {
    for (int i = 1; i < _vertices.count(); ++i) {
        const EnvelopeVertex& from = _vertices[i - 1];
        const EnvelopeVertex& to = _vertices[i];
        if (from.time <= position && position <= to.time)
            return blendNumbers(from.amount, to.amount, fractionBetween(from.time, to.time, position));
    }
    return 0;
}

} // namespace quillory
