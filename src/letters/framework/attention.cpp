/*
 * Tracks interactions in named domains, held in one table for the whole program. Reports mark an
 * event during a frame, and the domain's step then carries that mark over, so the next frame can
 * tell a continued interaction from a new one.
 */
#include "letters/framework/attention.h"

namespace quillory {
namespace {

Hash<Ref<AttentionDomain>> domains;

} // namespace

void AttentionDomain::reportEvent(std::string_view name) {
    Event* event = _events.find(name);
    if (!event) return;
    _timeCounter = 0;
    event->isReported = true;
    // A continuing event has already restarted the timer, but adds no count or weight.
    if (std::exchange(event->isOngoing, true)) return;
    ++_eventCount;
    _totalWeight += event->weight;
}

void AttentionDomain::step() {
    ++_timeCounter;
    // A frame without a report clears the ongoing flag, so the next report counts as new.
    for (Event& event : _events.getAllObjects())
        event.isOngoing = std::exchange(event.isReported, false);
}

bool AttentionDomain::timeoutAchieved(int longest, int shortest) const {
    // With 300 and 60, a total weight of 1 waits 300 frames and a weight of 4 waits 60 + 240 / 4 =
    // 120.
    return _timeCounter > shortest + (longest - shortest) / _totalWeight;
}

Ref<AttentionDomain> AttentionManager::makeDomain(std::string_view name) {
    auto domain = make<AttentionDomain>();
    addDomain(name, domain);
    return domain;
}

void AttentionManager::addDomain(std::string_view name, Ref<AttentionDomain> domain) {
    domains.addObject(name, std::move(domain));
}

void AttentionManager::reset() {
    domains.clear();
}

// Anything after a second "_" is dropped, and a name without "_" or with an unknown domain is
// ignored.
void AttentionManager::reportEvent(std::string_view domainAndEvent) {
    const size_t divide = domainAndEvent.find('_');
    if (divide == domainAndEvent.npos) return;
    const std::string_view rest = domainAndEvent.substr(divide + 1);
    if (const auto domain = domains.getObject(domainAndEvent.substr(0, divide)))
        domain->reportEvent(rest.substr(0, rest.find('_')));
}

} // namespace quillory
