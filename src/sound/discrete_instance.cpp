/*
 * Hands stop to the source along with the gain, so that one path kills the tracker and completes
 * the instance.
 */
#include "sound/discrete_instance.h"

namespace quillory {

void DiscreteInstance::play() {
    SoundInstance::play();
    _currTracker = _soundSource->play(getInstanceGain(), bind(&DiscreteInstance::stop));
}

void DiscreteInstance::stop() {
    _currTracker.kill();
    onComplete();
}

} // namespace quillory
