#pragma once

#include "sound/sound_instance.h"

namespace quillory {

/// What a scene keeps to time an animation by a sound. It may hold no instance, and then reads as a sound
/// that is over, so that nothing waits for ever on a sound that never started.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(Ref<SoundInstance> instance) : _instance(std::move(instance)) {}

    explicit operator bool() const { return _instance != nullptr; }
    const Ref<SoundInstance>& instance() const { return _instance; }

    bool isComplete() const { return !_instance || _instance->isComplete(); }
    double getProgress() const { return _instance ? _instance->getProgress() : 0; }
    double getDuration() const { return _instance ? _instance->getDuration() : 0; }
    double getTimeLeft() const { return _instance ? _instance->getTimeLeft() : 0; }

private:
    Ref<SoundInstance> _instance;
};

/// The answer to firing or sustaining an event: its instances in group order, or nothing.
class FiredSounds {
public:
    FiredSounds() = default;
    explicit FiredSounds(Ref<const SoundInstances> instances) : _instances(std::move(instances)) {}

    explicit operator bool() const { return count() > 0; }
    int count() const { return _instances ? _instances->count() : 0; }
    SoundHandle first() const { return (*this)[0]; }

    /// An empty handle when there is no such instance.
    SoundHandle operator[](int index) const {
        return _instances && _instances->hasIndex(index) ? SoundHandle((*_instances)[index]) : SoundHandle();
    }

private:
    Ref<const SoundInstances> _instances;
};

} // namespace quillory
