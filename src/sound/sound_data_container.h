#pragma once

#include "runtime/hash.h"
#include "runtime/invoker.h"
#include "sound/sound_props.h"

namespace quillory {

/// Lets a tuning tool read and write one property by name, and hear of the change.
class DataHook : public Object {
public:
    using Listener = Invoker<void()>;
    using UpdateFunction = Invoker<void(const Listener&)>;

    DataHook(std::string_view key, Ref<SoundProps> dataSource, UpdateFunction onUpdate, bool requiresListener)
        : _key(key), _dataSource(std::move(dataSource)), _onUpdateFunc(std::move(onUpdate)),
          _requiresUpdateListener(requiresListener) {}

    void update(std::string_view value);
    SoundProperty getVal() const { return _dataSource->find(_key); }
    Invoker<void(std::string_view)> getSetter() { return bind(&DataHook::update); }

    Listener updateListener;
    Invoker<void(std::string_view)> executionCallback;

private:
    std::string _key;
    Ref<SoundProps> _dataSource;
    UpdateFunction _onUpdateFunc;
    bool _requiresUpdateListener = false;
};

/// The base of models, bundles and groups: their properties, and the hooks on them.
template <class Props>
class SoundDataContainer : public Object {
public:
    explicit SoundDataContainer(Ref<Props> props) : _srcProps(std::move(props)) {}

    Props& getProps() const { return *_srcProps; }

    bool hasDataHooks() const { return _maintainDataHooks; }

    void makeDataHooks() {
        _maintainDataHooks = true;
        _dataHooks.clear();
    }

    DataHook& addDataHook(std::string_view key, DataHook::UpdateFunction onUpdate = nullptr,
                          bool requiresListener = false) {
        return *_dataHooks.addObject(key,
                                     make<DataHook>(key, _srcProps, std::move(onUpdate), requiresListener));
    }

    /// Makes the hook if there is none yet.
    DataHook& getDataHook(std::string_view key) {
        const Ref<DataHook>* hook = _dataHooks.find(key);
        return hook ? **hook : addDataHook(key);
    }

private:
    Ref<Props> _srcProps;
    Hash<Ref<DataHook>> _dataHooks;
    bool _maintainDataHooks = false;
};

} // namespace quillory
