// The program's window, at the size that launch_cost uses, with nothing in it: what the driver and the
// desktop cost by themselves.

#include "platform/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

int main() {
    quillory::Window window("Bare window", quillory::PixelSize{1024, 768}, true);
    glClearColor(1, 1, 1, 1);
    while (!SDL_QuitRequested()) {
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
    }
}
