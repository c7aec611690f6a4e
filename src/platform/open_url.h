#pragma once

#include <string>
#include <string_view>

namespace quillory {

/// Percent-encodes what may not stand in an address, such as spaces and quotes. Its structure is kept.
std::string escapeUrl(std::string_view url);

/// Percent-encodes a path or a query's value, so that no character of it but "/" is taken for structure.
std::string escapeUrlText(std::string_view text);

/// Whether it is an http, https or file address.
bool canOpenUrl(std::string_view url);

/// Shows an http, https or file address in the user's browser, escaped and without a shell.
/// Anything else, or a failure, logs one line and answers false.
bool openUrl(std::string_view url);

/// Puts something in the browser's place, for runs without a window; null brings the browser back.
void setUrlOpener(bool (*opener)(const std::string& escapedUrl));

} // namespace quillory
