#include "platform/open_url.h"

#include "runtime/journal.h"

#include <SDL_misc.h>
#include <fmt/core.h>

namespace quillory {
namespace {

/// SDL starts the desktop's opener directly, with the address as its one argument.
bool openInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool (*currentOpener)(const std::string&) = openInBrowser;

bool mayStandInUrl(char c) {
    constexpr std::string_view MARKS = "-._~:/?#[]@!$&()*+,;=%";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           MARKS.find(c) != std::string_view::npos;
}

} // namespace

std::string escapeUrl(std::string_view url) {
    std::string escaped;
    for (const char c : url)
        escaped +=
            mayStandInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

bool openUrl(std::string_view url) {
    const std::string escaped = escapeUrl(url);
    const bool isPage =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
    if (isPage && currentOpener(escaped)) return true;
    logLine("cannot open " + escaped);
    return false;
}

void setUrlOpener(bool (*opener)(const std::string&)) {
    currentOpener = opener ? opener : openInBrowser;
}

} // namespace quillory
