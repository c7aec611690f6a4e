/*
 * Plays clips on a fixed pool of OpenAL sources, over a real device or one that mixes on request.
 * start claims a voice, stop silences it and sets a countdown, and step runs the countdown down
 * until free detaches the clip. The voice number from start is valid until that voice is stopped,
 * since a later start may then reuse it.
 */
#include "platform/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quillory {
namespace {

/// Long enough for a device to mix the ramp down to silence.
constexpr int FADE_OUT_STEPS = 5;

/// More than one mix a step, so that a touch is answered promptly.
constexpr int MIXES_PER_SECOND = 100;

/// The default resampler dulls and aliases a sound that is played at another pitch.
ALint findSincResampler() {
    for (ALint index = 0; index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++index)
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, index)).ends_with("Sinc")) return index;
    // Reached when no resampler's name ends in "Sinc".
    return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

} // namespace

/// An open device and its current context; the context is null if either could not be had.
struct AudioOutput::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // The caller's pairs come first, and the closing 0 ends the list for OpenAL, so nothing
        // may be added after it.
        attributes.insert(attributes.end(), {ALC_FREQUENCY, RATE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                             ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
        alcMakeContextCurrent(context);
    }

    // The order matters: a context is released before it is destroyed, and destroyed before its
    // device is closed.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioClip::AudioClip(AudioOutput& output, std::span<const std::int16_t> frames, int rate) : _output(&output) {
    alGenBuffers(1, &_buffer);
    // OpenAL copies the samples, so the caller may reuse its storage afterwards.
    alBufferData(_buffer, AL_FORMAT_MONO16, frames.data(), static_cast<ALsizei>(frames.size_bytes()), rate);
}

AudioClip::~AudioClip() {
    // Once the output is gone its buffers went with the device, and there is nothing left to
    // delete.
    if (_output) alDeleteBuffers(1, &_buffer);
}

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    auto device =
        std::make_unique<Device>(alcOpenDevice(nullptr), std::vector{ALC_REFRESH, MIXES_PER_SECOND});
    return std::unique_ptr<AudioOutput>(device->context ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::openLoopback() {
    auto device = std::make_unique<Device>(
        alcLoopbackOpenDeviceSOFT(nullptr),
        std::vector{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device->context) throw std::runtime_error("OpenAL cannot mix without a device");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    const ALint resampler = findSincResampler();
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
        // A source's gain is capped at 1 by default, which would flatten the louder settings.
        alSourcef(voice.source, AL_MAX_GAIN, MAX_GAIN);
        alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
    }
}

AudioOutput::~AudioOutput() {
    // Runs while _device is still open, because members are destroyed after this body.
    for (Voice& voice : _voices) {
        free(voice);
        alDeleteSources(1, &voice.source);
    }
}

int AudioOutput::start(Ref<AudioClip> clip, double pitch, double gain) {
    // Stopped voices sort before unstopped ones, and then those with the fewest steps left: an
    // idle voice has 0, and a fade with 2 steps left is cut short before one with 4. While callers
    // keep to MAX_VOICES, at least half of the pool is stopped, so no unstopped voice is taken.
    const auto voice = std::ranges::min_element(
        _voices, {}, [](const Voice& each) { return std::pair(!each.isStopped, each.stepsToFree); });
    // Also clears the old countdown, which would otherwise cut off the new clip.
    free(*voice);
    voice->clip = std::move(clip);
    voice->isStopped = false;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->clip->_buffer));
    alSourcef(voice->source, AL_PITCH, static_cast<float>(pitch));
    alSourcef(voice->source, AL_GAIN, static_cast<float>(gain));
    alSourcePlay(voice->source);
    return static_cast<int>(voice - _voices.begin());
}

void AudioOutput::setGain(int voice, double gain) {
    alSourcef(_voices[voice].source, AL_GAIN, static_cast<float>(gain));
}

void AudioOutput::stop(int voice) {
    setGain(voice, 0);
    _voices[voice].isStopped = true;
    // Stopping again restarts the count. A clip that plays to its end still counts as unstopped
    // until this is called.
    _voices[voice].stepsToFree = FADE_OUT_STEPS;
}

void AudioOutput::step() {
    for (Voice& voice : _voices)
        if (voice.stepsToFree > 0 && --voice.stepsToFree == 0) free(voice);
}

// The source must let go of the buffer before the clip is dropped, as OpenAL refuses to delete a
// buffer that is attached to a source.
void AudioOutput::free(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, AL_NONE);
    voice.clip = nullptr;
    voice.stepsToFree = 0;
}

void AudioOutput::setPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->device);
}

void AudioOutput::render(std::span<float> frames) {
    // There is one channel, so the number of floats is the number of frames. The device must come
    // from openLoopback.
    alcRenderSamplesSOFT(_device->device, frames.data(), static_cast<ALCsizei>(frames.size()));
}

} // namespace quillory
