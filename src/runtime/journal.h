#pragma once

#include "runtime/invoker.h"

#include <string_view>

namespace quillory {

/// Writes one line to the log, which is the standard error stream.
void logLine(std::string_view line);

/// What the program tells whoever watches a run, such as the replay tool. Nothing in the program reads it.
class Journal {
public:
    enum class Kind { Module, Phase, Label, Sound, Complete, Missing };
    using Listener = Invoker<void(Kind, std::string_view)>;

    static void setListener(Listener listener);
    static void record(Kind kind, std::string_view value);
};

/// Says that something asked for is not in the bundle, e.g. ("colour", "letter.face"). It is logged once, and
/// fails any scripted play; the caller carries on with its quiet answer.
void reportMissing(std::string_view what, std::string_view key);

} // namespace quillory
