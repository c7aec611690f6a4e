/*
 * Wraps the alphabet as a show for the shell: building it loads the data and begins the scene, and
 * the calls that follow are passed straight on to it.
 */
#include "alphabet/alphabet.h"
#include "app/show.h"
#include "data/data_loader.h"
#include "sound/sound_shortcuts.h"

namespace quillory {
namespace {

class AlphabetShow : public Show, public Object {
public:
    explicit AlphabetShow(const StageSize& stage)
        : _alphabet(make<Alphabet>(stage.width, stage.height, stage.overflowFactor)) {
        _alphabet->setAsRoot();
        // Throws a DataError for a broken bundle, so that launchAlphabet then returns no show at
        // all.
        DataLoader::loadRegistry();
        _alphabet->prepData();
        _alphabet->begin();

        // Unheard, this wakes the audio output before the first real sound.
        fireSoundAtVolume("portal.activate", 0);
    }

    Sprite& root() override { return *_alphabet; }
    void step() override { _alphabet->step(); }
    void openEveryLetter() override { _alphabet->onDataFill(); }

private:
    Ref<Alphabet> _alphabet;
};

} // namespace

std::unique_ptr<Show> launchAlphabet(const StageSize& stage) {
    return std::make_unique<AlphabetShow>(stage);
}

} // namespace quillory
