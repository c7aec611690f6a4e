/*
 * Starts the sound instances that events call for and tracks them in shared lists: pending while
 * they wait to launch, live while they play, and rolling sets for events kept going by repeated
 * sustains. Firing finds the active set, asks its linked groups for instances and launches or
 * parks them. The frame's step tends the rolling sets first, then launches pending instances that
 * have become ready. Completion takes an instance out of the live and pending lists, whereas a
 * rolling set keeps it until a later step.
 */
#include "sound/sound_coordinator.h"

#include "runtime/journal.h"
#include "runtime/snapshot.h"
#include "sound/continuous_instance.h"
#include "sound/sound_library.h"
#include "sound/sound_set.h"

namespace quillory {
namespace {

/// The instances of one event that is being sustained on one channel.
struct RollingSet {
    std::string name;
    int channel = 0;
    // Shared with the FiredSounds that sustainRollingEvent returns, so a scene's answer shrinks as
    // the upkeep removes instances.
    Ref<SoundInstances> instances;
};

SoundInstances liveInstances;
SoundInstances pendingInstances;
Array<RollingSet> rollingSets;
Array<std::string> suspendedSetNames;

void onCompleteCallback(SoundInstance& instance) {
    liveInstances.removeObject(refTo(instance));
    pendingInstances.removeObject(refTo(instance));
    instance.cleanup();
}

void stopAllInstancesInArray(const SoundInstances& instances) {
    // Stopping a live instance leads to onCompleteCallback, which removes it from an array that
    // may be the one passed in, so the loop walks a snapshot.
    const Snapshot snapshot(instances);
    for (int i = snapshot.items().count() - 1; i >= 0; --i)
        snapshot.items()[i]->stop();
}

/// The set that answers an event, or null.
const SoundSet* findSetToFire(std::string_view name) {
    if (SoundCoordinator::MUTE) return nullptr;
    const SoundSet* set = SoundLibrary::getActiveSetLinkedToEvent(name);
    if (!set && !SoundLibrary::knowsEvent(name)) reportMissing("sound", name);
    return set;
}

void launchOrPark(const Ref<SoundInstance>& instance) {
    if (instance->readyToLaunch())
        SoundCoordinator::launchInstance(instance);
    else
        pendingInstances.push(instance);
}

// What a group without instances does to a firing: AnswerNothing ends it there with a null answer,
// and Skip goes on to the next group.
enum class OnEmptyGroup { AnswerNothing, Skip };

/// Null when nothing was started. That is the case in every frame for a rolling sound held at signal 0, so it
/// allocates nothing.
Ref<SoundInstances> fireGroups(const SoundSet& set, std::string_view name, double signal,
                               OnEmptyGroup onEmptyGroup) {
    SoundInstances started;
    for (const Ref<SoundGroup>& group : set.getAllGroups()) {
        if (!group->isLinkedTo(name)) continue;
        const SoundInstances instances = group->createNewInstances(signal);
        if (instances.isEmpty() && onEmptyGroup == OnEmptyGroup::AnswerNothing) return nullptr;
        // The event is journalled once, at the first group that yields an instance, however many
        // groups follow.
        if (started.isEmpty() && !instances.isEmpty()) Journal::record(Journal::Kind::Sound, name);
        for (const Ref<SoundInstance>& instance : instances)
            launchOrPark(started.push(instance));
    }
    return started.isEmpty() ? nullptr : make<SoundInstances>(std::move(started));
}

Ref<SoundInstances> findRollingInstances(std::string_view name, int channel) {
    for (const RollingSet& rolling : rollingSets)
        if (rolling.channel == channel && rolling.name == name) return rolling.instances;
    return nullptr;
}

/// Null for a discrete sound behind a sustained event: it cannot be steered, and plays to its end.
ContinuousInstance* asContinuous(SoundInstance& instance) {
    return dynamic_cast<ContinuousInstance*>(&instance);
}

void stepRollingInstances(SoundInstances& instances) {
    for (int i = instances.count() - 1; i >= 0; --i) {
        // The copied reference keeps the instance alive once it has left the array.
        const Ref<SoundInstance> instance = instances[i];
        ContinuousInstance* continuous = asContinuous(*instance);
        // This check comes before the step, while the flag from the last sustain still stands.
        // Stepping first would clear it, and a sustained sound that has played out would be
        // stopped.
        if (instance->isComplete() || (continuous && continuous->hasDiedAway())) {
            instances.remove(i);
            instance->stop();
        } else if (continuous) {
            continuous->stepUnlessSustained();
        }
    }
}

void launchReadyInstances() {
    const Snapshot pending(pendingInstances);
    for (int i = pending.items().count() - 1; i >= 0; --i) {
        const Ref<SoundInstance>& instance = pending.items()[i];
        // Instances that completed while parked leave the list too, and launchInstance then
        // ignores them.
        if (!instance->readyToLaunch() && !instance->isComplete()) continue;
        pendingInstances.removeObject(instance);
        SoundCoordinator::launchInstance(instance);
    }
}

} // namespace

void SoundCoordinator::init() {
    stopAllSounds();
    // Stopping the sounds leaves the rolling sets in place, so they are cleared here without
    // waiting for a step.
    rollingSets.clear();
    suspendedSetNames.clear();
    SoundLibrary::init();
}

void SoundCoordinator::step() {
    for (int i = rollingSets.count() - 1; i >= 0; --i) {
        stepRollingInstances(*rollingSets[i].instances);
        if (rollingSets[i].instances->isEmpty()) rollingSets.remove(i);
    }
    launchReadyInstances();
}

FiredSounds SoundCoordinator::fireEvent(std::string_view name, double signal) {
    const SoundSet* set = findSetToFire(name);
    return set ? FiredSounds(fireGroups(*set, name, signal, OnEmptyGroup::AnswerNothing)) : FiredSounds();
}

FiredSounds SoundCoordinator::sustainRollingEvent(std::string_view name, double signal, int channel) {
    const SoundSet* set = findSetToFire(name);
    if (!set) return {};

    Ref<SoundInstances> instances = findRollingInstances(name, channel);
    if (!instances) {
        instances = fireGroups(*set, name, signal, OnEmptyGroup::Skip);
        // Nothing is remembered, so the next sustain tries to start the event afresh.
        if (!instances) return {};
        rollingSets.push({std::string(name), channel, instances});
    }
    // Newly started instances are sustained in this same call, which sets the flag that holds
    // their target through the next upkeep.
    for (const Ref<SoundInstance>& instance : *instances)
        if (ContinuousInstance* continuous = asContinuous(*instance)) continuous->sustain(signal);
    return FiredSounds(instances);
}

// Stays true while the sounds are dying away, until step drops the emptied set.
bool SoundCoordinator::rollingSoundIsActive(std::string_view name, int channel) {
    return findRollingInstances(name, channel) != nullptr;
}

void SoundCoordinator::launchInstance(const Ref<SoundInstance>& instance) {
    if (instance->isComplete()) return;
    // The instance is listed and given its callback before it plays, so that one completing inside
    // play is still removed and cleaned up.
    liveInstances.push(instance);
    instance->addCompletionCallback(onCompleteCallback);
    instance->play();
}

bool SoundCoordinator::isSoundActive(const SoundInstance& instance) {
    return std::ranges::any_of(liveInstances, [&](const auto& live) { return live.get() == &instance; });
}

int SoundCoordinator::getNumInstances() {
    return liveInstances.count();
}

bool SoundCoordinator::isIdle() {
    return liveInstances.isEmpty() && pendingInstances.isEmpty() && rollingSets.isEmpty();
}

void SoundCoordinator::activateSet(std::string_view name) {
    SoundLibrary::initSoundsForSet(name);
    SoundLibrary::activateSet(name);
}

void SoundCoordinator::deactivateSet(std::string_view name) {
    SoundLibrary::deactivateSet(name);
}

void SoundCoordinator::deactivateAllSets() {
    SoundLibrary::deactivateAllSets();
}

void SoundCoordinator::suspendAllSoundSets() {
    // The names are taken before the loop changes which sets are active, and they stay listed for
    // resumeSuspendedSoundSets.
    suspendedSetNames.match(SoundLibrary::getActiveSets().getAllKeys());
    for (const std::string& name : suspendedSetNames) {
        deactivateSet(name);
        stopAllSoundsInSet(name);
        SoundLibrary::releaseSoundsForSet(name);
    }
    clearAllPendingSounds();
}

void SoundCoordinator::resumeSuspendedSoundSets() {
    for (const std::string& name : suspendedSetNames)
        activateSet(name);
}

void SoundCoordinator::stopAllSounds() {
    stopAllInstancesInArray(liveInstances);
    clearAllPendingSounds();
    for (const RollingSet& rolling : rollingSets)
        stopAllInstancesInArray(*rolling.instances);
}

void SoundCoordinator::stopAllSoundsInSet(std::string_view name) {
    if (const Ref<SoundSet> set = SoundLibrary::getSoundSet(name))
        for (const Ref<SoundModel>& model : set->getAllSounds())
            stopAllInstancesInArray(model->getActiveInstances());
}

void SoundCoordinator::clearAllPendingSounds() {
    stopAllInstancesInArray(pendingInstances);
    // A parked instance has not been given onCompleteCallback, which launchInstance adds, so
    // stopping it does not take it off the list.
    pendingInstances.clear();
}

void SoundCoordinator::clearSoundCacheForKey(std::string_view name) {
    if (const Ref<SoundSet> set = SoundLibrary::getSoundSet(name))
        for (const Ref<SoundModel>& model : set->getAllSounds())
            model->unloadEffect();
}

} // namespace quillory
