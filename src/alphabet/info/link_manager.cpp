/*
 * Turns short codes into addresses and opens them, and starts a share, with a parental gate before
 * it while links are disabled. `registerLinks` fills the static table that the lookups read, so a
 * code resolves to nothing until it has run or the code has been set by hand. `activateLink` gets
 * its address from `getUrlForCode` and treats an empty one as a link to log, not to open. A gated
 * share is split in two: `activateShare` stores the point and the callback, and `onShareCheck`
 * picks them up when the gate answers.
 */
#include "alphabet/info/link_manager.h"

#include "alphabet/modal/parental_gate.h"
#include "data/data_manager.h"
#include "platform/files.h"
#include "platform/open_url.h"
#include "runtime/journal.h"

namespace quillory {
namespace {

const std::string SOCIAL_APP = "twitter://";

// An empty host yields an empty target, not a bare path, and that emptiness travels through
// `getUrlForCode` to the log line in `activateLink`.
std::string pageOn(const std::string& host, const std::string& path) {
    return host.empty() ? "" : host + path;
}

} // namespace

LinkHosts LinkHosts::fromBuildSettings() {
    // The values are matched to the fields of `LinkHosts` by position, so both lists must keep the
    // same order.
    return {QUILLORY_PRODUCT_SITE, QUILLORY_INSTRUMENTS_SITE, QUILLORY_RECORDINGS_SITE, QUILLORY_SOCIAL_SITE,
            QUILLORY_MAKER_SITE,   QUILLORY_STORE_SITE,       QUILLORY_STORE_ID};
}

void LinkManager::registerLinks(const LinkHosts& hosts) {
    // `product` can't be empty after this, which is why the two pages built on it do without
    // `pageOn`.
    const std::string product =
        hosts.product.empty() ? "file://" + escapeUrlText(bundlePath("pages")) : hosts.product;
    const std::string reviews =
        "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + escapeUrlText(hosts.storeId) +
        "&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8";
    // Codes added earlier through `setLinkForCode` are dropped here, so extra links have to be set
    // after this call.
    _links = {};
    _socialNetwork = hosts.socialNetwork;
    setLinkForCode("corvin", "tollbrook", Type::TwitterUser);
    setLinkForCode("imelah", "brannoq", Type::TwitterUser);
    setLinkForCode("orlath", hosts.instruments);
    setLinkForCode("freesound", hosts.recordings);
    setLinkForCode("soundcredits", product + "/soundCredits/index.html");
    setLinkForCode("website", product + "/index.html");
    setLinkForCode("moregames", pageOn(hosts.maker, "/iOS/index.html?from=quillory"), Type::Pane);
    setLinkForCode("rate", pageOn(hosts.store, reviews));
}

void LinkManager::setLinkForCode(std::string_view code, std::string target, Type type) {
    _links.addObject(code, {std::move(target), type});
}

// `Http` and `Pane` targets come back as they were stored, so they must already be complete,
// escaped addresses. Handles and messages are escaped here. Without a social host they give
// nothing, even when the app is installed.
std::string LinkManager::getUrlForCode(std::string_view code, bool hasSocialApp) {
    if (!_links.containsKey(code)) return "";
    const Link link = _links.getObject(code);
    if (link.type == Type::Http || link.type == Type::Pane) return link.target;
    if (_socialNetwork.empty()) return "";

    const std::string text = escapeUrlText(link.target);
    if (link.type == Type::TwitterUser)
        return hasSocialApp ? SOCIAL_APP + "user?screen_name=" + text : _socialNetwork + "/" + text;
    return hasSocialApp ? SOCIAL_APP + "post?message=" + text : _socialNetwork + "/intent/tweet?text=" + text;
}

void LinkManager::activateLink(std::string_view code) {
    if (!DataManager::getLinksEnabled() || !_links.containsKey(code)) return;
    const std::string url = getUrlForCode(code, canOpenUrl(SOCIAL_APP));
    if (url.empty())
        logLine("this build has no host for the link " + std::string(code));
    else
        openUrl(url);
}

// While links are enabled, `onGateResult` is neither stored nor called.
void LinkManager::activateShare(Point2d from, Invoker<void(GateResult)> onGateResult) {
    _sharePoint = from;
    if (DataManager::getLinksEnabled()) return launchShare(from);
    _shareCallback = std::move(onGateResult);
    ParentalGate::launchWithCallback(onShareCheck, ParentalGate::Purpose::Sharing);
}

// The callback hears every result, a refusal too, and runs before the share starts. The gate
// reports no position, hence the stored `_sharePoint`.
void LinkManager::onShareCheck(GateResult result) {
    _shareCallback(result);
    if (result == GateResult::Passed || result == GateResult::AllLinksUnlocked) launchShare(_sharePoint);
}

} // namespace quillory
