#pragma once

#include "runtime/invoker.h"

#include <optional>
#include <string>

/// Asks the store how the current version has been rated.
namespace quillory::AppStoreDataParser {

struct Ratings {
    int count = 0;
    double average = 0;

    bool operator==(const Ratings&) const = default;
};

/// Answers a page's bytes, or none when it cannot be had. It is called on a thread of its own.
using Fetch = std::string (*)(const std::string& url);

/// Takes only https, and gives up on a page that is slow or huge.
std::string fetchSecurely(const std::string& url);

/// Nothing unless the reply has a result. A number that the result lacks reads 0.
std::optional<Ratings> parseRatings(std::string_view reply);

/// Returns at once. The callback runs in a later frame, and only if ratings have arrived and the information
/// overlay is still open.
void loadParseAndReturnRatingsData(Invoker<void(Ratings)> callback, Fetch fetch = fetchSecurely);

} // namespace quillory::AppStoreDataParser
