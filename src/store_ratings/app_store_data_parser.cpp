#include "store_ratings/app_store_data_parser.h"

#include "alphabet/info/info_layer.h"
#include "platform/open_url.h"
#include "runtime/delayed_event.h"
#include "runtime/numbers.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <future>
#include <thread>

namespace quillory::AppStoreDataParser {
namespace {

constexpr long TIMEOUT_SECONDS = 20;
constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;

/// Answering anything but the number of bytes given ends the transfer.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& reply = *static_cast<std::string*>(target);
    return reply.append(bytes, count).size() <= MAX_REPLY_BYTES ? count : 0;
}

double numberIn(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0;
}

/// Looks for the reply once a frame, so that the other thread touches nothing of the program's.
class PendingLookup : public TimedEvent {
public:
    PendingLookup(std::future<std::string> reply, std::thread fetching, Invoker<void(Ratings)> callback)
        : _reply(std::move(reply)), _fetching(std::move(fetching)), _callback(std::move(callback)) {}

    /// A lookup dropped before its reply leaves the fetch to give up by itself, rather than hold up the
    /// frame until it does.
    ~PendingLookup() override {
        if (_fetching.joinable()) _fetching.detach();
    }

private:
    void fire() override {
        if (_reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // The reply is the fetch's last act: its thread is ending, and ends here.
        _fetching.join();
        cancel();
        const std::optional<Ratings> ratings = parseRatings(_reply.get());
        if (ratings && InfoLayer::IS_OPEN) _callback(*ratings);
    }

    std::future<std::string> _reply;
    std::thread _fetching;
    Invoker<void(Ratings)> _callback;
};

} // namespace

std::string fetchSecurely(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return "";
    std::string reply;
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &reply);
    return curl_easy_perform(request.get()) == CURLE_OK ? reply : "";
}

std::optional<Ratings> parseRatings(std::string_view reply) {
    const auto document = nlohmann::json::parse(reply, nullptr, false);
    const auto results = document.find("results");
    if (results == document.end() || !results->is_array() || results->empty()) return std::nullopt;
    return Ratings{truncateToInt(numberIn(results->front(), "userRatingCountForCurrentVersion")),
                   numberIn(results->front(), "averageUserRatingForCurrentVersion")};
}

void loadParseAndReturnRatingsData(Invoker<void(Ratings)> callback, Fetch fetch) {
    std::packaged_task<std::string(const std::string&)> task(fetch);
    std::future<std::string> reply = task.get_future();
    std::thread fetching(std::move(task),
                         QUILLORY_STORE_SITE "/lookup?id=" + escapeUrlText(QUILLORY_STORE_ID));
    make<PendingLookup>(std::move(reply), std::move(fetching), std::move(callback));
}

} // namespace quillory::AppStoreDataParser
