#pragma once

#include "runtime/hash.h"
#include "runtime/invoker.h"
#include "runtime/points.h"

#include <string>

namespace quillory {

enum class GateResult;

/// Where the links lead, each without a closing slash. A link whose host is empty opens nothing.
struct LinkHosts {
    /// The hosts that the build was configured with.
    static LinkHosts fromBuildSettings();

    std::string product; ///< Empty for the pages in the bundle.
    std::string instruments;
    std::string recordings;
    std::string socialNetwork;
    std::string maker;
    std::string store;
    std::string storeId;
};

/// The pages outside the program that the overlay can open, by short codes.
class LinkManager {
public:
    /// What a link's target is: an address, a handle on the social network, or a message to post there.
    enum class Type { Http, Pane, TwitterUser, TweetAbout };

    /// Replaces the table with the program's own links.
    static void registerLinks(const LinkHosts& hosts);
    static void setLinkForCode(std::string_view code, std::string target, Type type = Type::Http);

    static void activateLink(std::string_view code);

    /// Empty for an unknown code, and for a link without a host.
    static std::string getUrlForCode(std::string_view code, bool hasSocialApp);

    /// Shares at once, or through the parental gate while links are disabled; `onGateResult` then hears
    /// first.
    static void activateShare(Point2d from, Invoker<void(GateResult)> onGateResult);

    /// For a platform that can share to fill in.
    static inline Invoker<void(Point2d from)> launchShare;

private:
    struct Link {
        std::string target;
        Type type;
    };

    static void onShareCheck(GateResult result);

    static inline Hash<Link> _links;
    static inline std::string _socialNetwork;
    static inline Point2d _sharePoint;
    static inline Invoker<void(GateResult)> _shareCallback;
};

} // namespace quillory
