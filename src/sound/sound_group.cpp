/*
 * Sorts a group's models into bundles, and picks a sound by advancing to a bundle and asking it
 * for a model. The bundles are derived from _bundleProps and from the bundleIndex of the models,
 * so rebuildBundles has to run after either changes.
 */
#include "sound/sound_group.h"

namespace quillory {

void SoundBundle::shiftModelSequence(int index, int offset) {
    Ref<SoundModel> model = _models[index];
    // The offset counts from the old index, after the removal: in A B C D, index 1 with offset 2
    // gives A C D B.
    _models.remove(index);
    _models.insert(index + offset, std::move(model));
}

SoundGroup::SoundGroup(SoundGroupProps props, Array<Ref<SoundBundleProps>> bundleProps, SoundModels models)
    : SoundDataContainer(make<SoundGroupProps>(std::move(props))), _bundleProps(std::move(bundleProps)),
      _models(std::move(models)) {
    rebuildBundles();
}

void SoundGroup::rebuildBundles() {
    // Default props fill any gap, so a bundleIndex of 2 with one set of props makes three bundles.
    for (const Ref<SoundModel>& model : _models)
        while (_bundleProps.count() <= model->getProps().bundleIndex)
            _bundleProps.push(make<SoundBundleProps>());

    _bundles.clear();
    for (const Ref<SoundBundleProps>& props : _bundleProps) {
        SoundBundle& bundle = *_bundles.push(make<SoundBundle>(props));
        if (hasDataHooks()) bundle.makeDataHooks();
    }
    for (const Ref<SoundModel>& model : _models)
        _bundles[model->getProps().bundleIndex]->addSound(model);
}

SoundModel& SoundGroup::getNextModel() {
    return _bundles[getProps().incrementStateIndex(_bundles.count())]->getSequenceModel();
}

std::string_view SoundGroup::findFaultInPick() const {
    if (_models.isEmpty()) return "it has no models";
    for (const Ref<SoundBundle>& bundle : _bundles)
        if (bundle->getModels().isEmpty()) return "one of its bundles has no models";
    return {};
}

void SoundGroup::removeBundle(const Ref<SoundBundle>& bundle) {
    const int index = _bundles.indexOf(bundle);
    if (index < 0) return;
    _bundleProps.remove(index);
    // Later bundles move down by one, so their models' indices follow: 3 becomes 2.
    for (const Ref<SoundModel>& model : _models)
        if (model->getProps().bundleIndex > index) --model->getProps().bundleIndex;
    rebuildBundles();
}

void SoundGroup::removeModel(const Ref<SoundModel>& model) {
    _models.removeObject(model);
    rebuildBundles();
}

void SoundGroup::makeDataHooks() {
    for (const Ref<SoundBundle>& bundle : _bundles)
        bundle->makeDataHooks();
    for (const Ref<SoundModel>& model : _models)
        model->makeDataHooks();
    // Making hooks clears the existing ones, so a repeated call leaves the group's own hooks
    // alone.
    if (!hasDataHooks()) SoundDataContainer::makeDataHooks();
}

} // namespace quillory
