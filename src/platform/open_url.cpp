/*
 * Escapes an address, checks its scheme and passes it to the current opener, which is SDL's unless
 * `setUrlOpener` has put another in its place. Both escaping functions share one loop and differ
 * only in the marks they let stand.
 */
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

std::string escapeAllBut(std::string_view marks, std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool mayStand = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              marks.find(c) != std::string_view::npos;
        // Each byte is escaped by itself, so a UTF-8 "é" becomes %C3%A9. Without the cast, a
        // signed char would be formatted as a negative number.
        escaped += mayStand ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace

std::string escapeUrl(std::string_view url) {
    // "%" may stand, so an address that is already escaped stays as it is: "a%20b" is unchanged.
    return escapeAllBut("-._~:/?#[]@!$&()*+,;=%", url);
}

std::string escapeUrlText(std::string_view text) {
    // Here "%" is escaped too, and "50%" becomes "50%25".
    return escapeAllBut("-._~/", text);
}

bool canOpenUrl(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
}

bool openUrl(std::string_view url) {
    const std::string escaped = escapeUrl(url);
    if (canOpenUrl(url) && currentOpener(escaped)) return true;
    logLine("cannot open " + escaped);
    return false;
}

void setUrlOpener(bool (*opener)(const std::string&)) {
    currentOpener = opener ? opener : openInBrowser;
}

} // namespace quillory
