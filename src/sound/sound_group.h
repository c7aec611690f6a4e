#pragma once

#include "sound/sound_model.h"

namespace quillory {

/// Variations of one sound, of which each pick gives the next.
class SoundBundle : public SoundDataContainer<SoundBundleProps> {
public:
    using SoundDataContainer::SoundDataContainer;

    void addSound(Ref<SoundModel> model) { _models.push(std::move(model)); }
    void removeModel(const Ref<SoundModel>& model) { _models.removeObject(model); }
    void shiftModelSequence(int index, int offset);

    const SoundModels& getModels() const { return _models; }
    SoundModel& getSequenceModel() { return *_models[getProps().incrementStateIndex(_models.count())]; }

private:
    SoundModels _models;
};

/// What an event fires: models sorted into bundles. Each kind of group makes its own use of them.
class SoundGroup : public SoundDataContainer<SoundGroupProps> {
public:
    SoundGroup(SoundGroupProps props, Array<Ref<SoundBundleProps>> bundleProps, SoundModels models);

    /// A group of the kind that the properties name, or null. Models without a path are left out.
    static Ref<SoundGroup> createFromProps(SoundGroupProps props, Array<Ref<SoundBundleProps>> bundleProps,
                                           Array<SoundModelProps> modelProps);

    virtual SoundInstances createNewInstances(double signal) = 0;

    /// Why firing this group would reach for something that is not there; empty when it would not.
    virtual std::string_view findFault() const { return {}; }

    bool isLinkedTo(std::string_view event) const {
        return getProps().enabled && getProps().eventLink == event;
    }

    const SoundModels& getModels() const { return _models; }
    const Array<Ref<SoundBundle>>& getBundles() const { return _bundles; }

    void removeBundle(const Ref<SoundBundle>& bundle);
    void removeModel(const Ref<SoundModel>& model);
    void makeDataHooks();

protected:
    /// Picks a bundle, and then one of its models.
    SoundModel& getNextModel();
    std::string_view findFaultInPick() const;

private:
    void rebuildBundles();

    Array<Ref<SoundBundleProps>> _bundleProps;
    SoundModels _models;
    Array<Ref<SoundBundle>> _bundles;
};

} // namespace quillory
