/*
 * Stores a tuned value before any callback runs, and skips the update function when a required
 * listener is absent.
 */
#include "sound/sound_data_container.h"

namespace quillory {

void DataHook::update(std::string_view value) {
    _dataSource->set(_key, value);
    if (!_requiresUpdateListener)
        _onUpdateFunc(nullptr);
    else if (updateListener)
        _onUpdateFunc(updateListener);
    executionCallback(value);
}

} // namespace quillory
