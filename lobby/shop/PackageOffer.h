// PackageOffer: which package the package window shows at a lobby start, and what it stores for the next.
//
// Choose(...) works on the stored state (the world seen at the last lobby start, the live world offer's
// name and its ISO 8601 start, see OfferClock):
// - the player has entered a new world since (stored world < current): the notice shows; that world's
//   package, when there is one, becomes the live offer from `now`, with the whole interval to run;
// - an offer is live and its start readable with time left: the notice shows and the current world's
//   package is offered with the time left;
// - otherwise (no offer, its time up, or its start unreadable: no offer) the live offer is cleared.
// Without a timed offer the window shows the first general package (unlockWorld -1) not in `bought`, or
// none when all are (sold out). The stored world becomes the current one in every case. Pure: the caller
// reads and writes the stored keys.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

struct PackageInfo;

struct OfferState {
    int world = 0;          // "PackageWorldNum"
    std::string name;       // "CurrentWorldPacakge"
    std::string startedAt;  // "CurrentWorldPacakgeDateTime"
};

struct OfferChoice {
    std::shared_ptr<PackageInfo> package;  // null: sold out
    bool timed = false;
    double remaining = 0.0;  // seconds, when timed
    bool notice = false;
    OfferState next;  // what to store
};

namespace PackageOffer {

// The first general package (unlockWorld -1) of `packages` not in `bought`, or null when all are.
std::shared_ptr<PackageInfo> FirstGeneral(const std::vector<std::shared_ptr<PackageInfo>>& packages,
                                          const std::vector<std::string>& bought);

OfferChoice Choose(const std::vector<std::shared_ptr<PackageInfo>>& packages,
                   const std::vector<std::string>& bought, const OfferState& stored, int currentWorld,
                   double intervalHours, std::time_t now);

}  // namespace PackageOffer
