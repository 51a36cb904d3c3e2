// PackageGrant: what buying a package gives, and the list of bought packages.
//
// Grant(package) records the package's name in the bought list, then gives each content by its name:
// "GOLD" n gold, "GEM" n diamonds, "FREE REVIVE" n more stored free revives, "ITEM PACKAGE" n of every
// passive item, "TOXIC MISSILES" / "ICE AGE MISSILES" / "DISTOPIA MISSILES" one level of every shooter of
// world 1 / 2 / 3 on the first loadout (an item reaching level 1 is equipped). n is the content's number
// with the fraction dropped. A name not in that list gives nothing (logged). False, with nothing given or
// recorded, when the lobby lacks what a content needs (the wallet, the hangar).
//
// The bought list is stored under "BuyPackageNames" (names joined with ","; absent until the first
// purchase), through SecurePrefs, saved at once. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PackageInfo;

namespace PackageGrant {

constexpr const char* kBoughtKey = "BuyPackageNames";

bool Grant(const PackageInfo& package);
// The bought names, or none when nothing was ever bought.
std::optional<std::vector<std::string>> LoadBuyPackageNames();
void SaveBuyPackageNames(const std::string& name);
void BuyAllPassive(int num);
void BuyAllShooterInWorld(int worldNum);
// The first general package (unlockWorld -1) of `packages` not bought yet, or null when all are.
std::shared_ptr<PackageInfo> FirstUnboughtGeneral(const std::vector<std::shared_ptr<PackageInfo>>& packages);

}  // namespace PackageGrant
