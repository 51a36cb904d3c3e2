/*
 * Decides which package the window shows and which offer state to keep. Choose first tries to
 * settle on a timed world package; if `timed` stays null, FirstGeneral picks from the general
 * ones. The time left comes from OfferClock, which also writes the start text that a later call
 * reads back.
 */
#include "lobby/shop/PackageOffer.h"

#include <algorithm>
#include <optional>

#include "core/catalogue/PackageInfo.h"
#include "engine/core/Log.h"
#include "lobby/shop/OfferClock.h"

namespace PackageOffer {
namespace {

// The first match in list order wins; null tells Choose that this world has no package of its own.
std::shared_ptr<PackageInfo> WorldPackage(const std::vector<std::shared_ptr<PackageInfo>>& packages,
                                          int world) {
    for (const auto& package : packages)
        if (package && package->unlockWorld == world) return package;
    return nullptr;
}

}  // namespace

std::shared_ptr<PackageInfo> FirstGeneral(const std::vector<std::shared_ptr<PackageInfo>>& packages,
                                          const std::vector<std::string>& bought) {
    for (const auto& package : packages)
        if (package && package->unlockWorld == -1 &&
            std::find(bought.begin(), bought.end(), package->packageName) == bought.end())
            return package;
    return nullptr;
}

OfferChoice Choose(const std::vector<std::shared_ptr<PackageInfo>>& packages,
                   const std::vector<std::string>& bought, const OfferState& stored, int currentWorld,
                   double intervalHours, std::time_t now) {
    OfferChoice choice;
    // Starting from a copy lets a running offer keep its name and original start, so its clock
    // does not begin again at each lobby visit.
    choice.next = stored;
    choice.next.world = currentWorld;
    auto clear = [&] {
        choice.next.name.clear();
        choice.next.startedAt.clear();
    };
    std::shared_ptr<PackageInfo> timed;
    if (stored.world < currentWorld) {
        choice.notice = true;
        timed = WorldPackage(packages, currentWorld);
        if (timed) {
            choice.next.name = timed->packageName;
            choice.next.startedAt = OfferClock::Format(now);
            choice.remaining = intervalHours * 3600.0;
        }
    } else if (stored.name.empty()) {
        clear();
    } else {
        std::optional<double> left = OfferClock::Remaining(stored.startedAt, intervalHours, now);
        if (!left)
            Log::Warning("The live offer's start \"" + stored.startedAt + "\" is unreadable; no offer");
        // Exactly 0 seconds counts as over. With 24 hours begun 23 hours ago, 3600 seconds are
        // left and the offer stays; after the time is up, clear() empties the name, so the next
        // call takes the empty-name branch.
        if (left && *left > 0.0) {
            choice.notice = true;
            timed = WorldPackage(packages, currentWorld);
            choice.remaining = *left;
        } else {
            clear();
        }
    }
    if (timed) {
        choice.package = timed;
        choice.timed = true;
    } else {
        choice.package = FirstGeneral(packages, bought);
        // The live-offer branch sets `remaining` before it is known whether the world has a
        // package, so it is reset here for an untimed choice.
        choice.remaining = 0.0;
    }
    return choice;
}

}  // namespace PackageOffer
