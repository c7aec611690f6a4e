#pragma once

#include "bundler/plan.h"

namespace quillory::bundler {

/// Plans what the modules' ".sounds" files and word labels ask for: the "caf" files, sounds.xml, events.xml
/// and the page that credits the recordings.
void planSounds(const Content& content, Plan& plan);

} // namespace quillory::bundler
