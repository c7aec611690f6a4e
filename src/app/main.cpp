/*
 * Starts the program from its command line, with the alphabet as its show.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return quillory::runFromCommandLine(argc, argv, quillory::launchAlphabet);
}
