#pragma once

#include "app/show.h"

namespace quillory {

/// All of `main`: reads the options, runs the show in a window, and answers the exit status.
int runFromCommandLine(int argc, char** argv, Show::Launcher launch);

} // namespace quillory
