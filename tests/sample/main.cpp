#include "app/command_line.h"
#include "sample/sample_picture.h"

#include <SDL.h>

#include <cstdlib>

namespace quillory {
namespace {

int dropsCtrlQ(void*, SDL_Event* event) {
    const SDL_Keysym& key = event->key.keysym;
    return event->type != SDL_KEYDOWN || key.sym != SDLK_q || (key.mod & KMOD_CTRL) == 0;
}

/// The picture in a window that never hears Ctrl+Q, and so plays on when asked to quit: a program that its
/// watcher must give up on.
std::unique_ptr<Show> launchDeafToCtrlQ(const StageSize& stage) {
    SDL_SetEventFilter(dropsCtrlQ, nullptr);
    return SamplePicture::launch(stage);
}

} // namespace
} // namespace quillory

int main(int argc, char** argv) {
    const bool isDeaf = std::getenv("SAMPLE_IGNORES_CTRL_Q") != nullptr;
    return quillory::runFromCommandLine(
        argc, argv, isDeaf ? quillory::launchDeafToCtrlQ : quillory::SamplePicture::launch);
}
