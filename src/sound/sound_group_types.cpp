/*
 * Implements the five kinds of sound group and the factory that chooses among them by the type in
 * the properties. The cycle and cluster kinds make discrete instances, while the rolling kinds
 * make continuous ones or a pattern. Instances are made without checking list lengths or bundle
 * indices, so findFault() should come back empty before a group is fired. The classes are local to
 * this source, and callers reach them through SoundGroup::createFromProps().
 */
#include "runtime/sorter.h"
#include "sound/continuous_instance.h"
#include "sound/sound_group.h"

namespace quillory {
namespace {

/// One discrete sound: the next in turn, or one at random.
class CycleGroup : public SoundGroup {
public:
    using SoundGroup::SoundGroup;

    SoundInstances createNewInstances(double signal) override {
        // getNextModel() returns a reference and so cannot say that there is nothing to pick; a
        // group without models has to leave here.
        if (getModels().isEmpty()) return {};
        return {getNextModel().makeSimpleInstance(signal)};
    }

    std::string_view findFault() const override { return getModels().isEmpty() ? "" : findFaultInPick(); }
};

/// Several discrete sounds, scattered over time.
class ClusterGroup : public SoundGroup {
public:
    using SoundGroup::SoundGroup;

    SoundInstances createNewInstances(double signal) override {
        const SoundGroupProps& props = getProps();
        const IndexSorter timing = getTimingSeq();
        SoundInstances instances;
        for (int i = 0; i < props.clusterSequence.count(); ++i) {
            // When randomizing, sound i takes the i-th slot of the sorted times. The slot is a
            // position in clusterTimes itself, so a time and its range still come from the same
            // place in the two lists.
            const int slot = props.randomizeSequence ? timing.getIndex(i) : i;
            // When randomizing, clusterSequence gives only the number of sounds. Otherwise it
            // names the bundle for each, and a bundle named twice gives its next model the second
            // time.
            SoundModel& model = props.randomizeSequence
                                    ? getNextModel()
                                    : getBundles()[props.clusterSequence[i]]->getSequenceModel();
            SoundInstance& instance = *instances.push(model.makeSimpleInstance(signal));
            instance.setDelayInSeconds(props.clusterTimes[slot] + randomSpread(props.clusterRanges[slot]),
                                       props.bindToClock);
        }
        return instances;
    }

    std::string_view findFault() const override {
        const SoundGroupProps& props = getProps();
        const int sounds = props.clusterSequence.count();
        // The sorter holds every time, even those beyond the number of sounds, so a random slot
        // can be any position in clusterTimes. With 3 sounds and 5 times the slot may be 4, and 5
        // ranges are needed; in fixed order the slots are 0 to 2 and 3 ranges will do.
        const int slots = props.randomizeSequence ? props.clusterTimes.count() : sounds;
        if (props.clusterTimes.count() < sounds) return "clusterTimes is too short";
        if (props.clusterRanges.count() < slots) return "clusterRanges is too short";
        for (const int bundle : props.clusterSequence)
            if (!getBundles().hasIndex(bundle)) return "clusterSequence names a bundle that is not there";
        return findFaultInPick();
    }

private:
    IndexSorter getTimingSeq() const {
        IndexSorter timing;
        for (const double time : getProps().clusterTimes)
            timing.addValue(time);
        timing.sort();
        return timing;
    }
};

/// One continuous sound: the next in turn, or one at random.
class RollingCycleGroup : public SoundGroup {
public:
    using SoundGroup::SoundGroup;

    SoundInstances createNewInstances(double signal) override {
        const Ref<SoundInstance> instance = getNextModel().makeContinuousInstance(signal);
        return instance ? SoundInstances{instance} : SoundInstances();
    }

    std::string_view findFault() const override { return findFaultInPick(); }
};

/// Discrete sounds, one after another, for as long as the event is sustained.
class RollingPatternGroup : public SoundGroup {
public:
    using SoundGroup::SoundGroup;

    SoundInstances createNewInstances(double signal) override {
        return {make<RollingPatternInstance>(getModels(), getProps(), signal)};
    }

    std::string_view findFault() const override { return getModels().isEmpty() ? findFaultInPick() : ""; }
};

/// All its models as continuous sounds at once.
class RollingSimultaneousGroup : public SoundGroup {
public:
    using SoundGroup::SoundGroup;

    SoundInstances createNewInstances(double signal) override {
        SoundInstances instances;
        for (const Ref<SoundModel>& model : getModels())
            if (Ref<SoundInstance> instance = model->makeContinuousInstance(signal))
                instances.push(std::move(instance));
        return instances;
    }
};

SoundModels getModelsFromProps(Array<SoundModelProps> modelProps) {
    SoundModels models;
    // Leaving out a model closes the gap: with paths a, empty and c, c becomes model 1, so
    // positions here need not match those in modelProps.
    for (SoundModelProps& props : modelProps)
        if (!props.path.empty()) models.push(make<SoundModel>(std::move(props)));
    return models;
}

} // namespace

Ref<SoundGroup> SoundGroup::createFromProps(SoundGroupProps props, Array<Ref<SoundBundleProps>> bundleProps,
                                            Array<SoundModelProps> modelProps) {
    // The tag argument only carries the class to build. The captured arguments are moved from, so
    // this may run just once per call, which the switch ensures by returning from each case.
    const auto create = [&]<class Group>(std::type_identity<Group>) {
        return make<Group>(std::move(props), std::move(bundleProps),
                           getModelsFromProps(std::move(modelProps)));
    };
    switch (props.type) {
    case SoundGroupProps::CYCLE: return create(std::type_identity<CycleGroup>());
    case SoundGroupProps::CLUSTER: return create(std::type_identity<ClusterGroup>());
    case SoundGroupProps::ROLLING_CYCLE: return create(std::type_identity<RollingCycleGroup>());
    case SoundGroupProps::ROLLING_PATTERN: return create(std::type_identity<RollingPatternGroup>());
    case SoundGroupProps::ROLLING_SIMULTANEOUS: return create(std::type_identity<RollingSimultaneousGroup>());
    default: return nullptr;
    }
}

} // namespace quillory
