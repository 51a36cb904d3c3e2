// ShooterInfo: one catalogue item of category "Shooter", "Skin" or "Passive" (satellites, enemy loadouts,
// pets and the dragon make records of their own with the four-value constructor), and Info, its stats.
//
// Records are shared: the catalogue lists own them through shared_ptr and every user keeps that pointer;
// a user that needs its own levelled record calls Copy. `fileName` is the item's id, the name of its
// template and icon, and the stem of its stored settings.
//
// Info values: power (launch power shown in the hangar), coolTime (seconds of reload; a passive item's
// length in seconds or turns), solidity (damage of its missiles; a skin's planet solidity), explosionRange
// (world units), upgradeValue (growth per level where the hangar uses it); -1 marks a stat that does not
// apply.
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/Price.h"

struct Info {
    float power = 0.f;
    float coolTime = 0.f;
    float solidity = 0.f;
    float explosionRange = 0.f;
    float upgradeValue = 0.f;

    Info() = default;
    Info(float power_, float coolTime_, float solidity_, float explosionRange_, float upgradeValue_)
        : power(power_),
          coolTime(coolTime_),
          solidity(solidity_),
          explosionRange(explosionRange_),
          upgradeValue(upgradeValue_) {}
};

struct ShooterInfo {
    std::string fileName;
    std::string category;  // "Shooter", "Skin" or "Passive"
    int categoryNumber =
        0;  // mount category: 0 main, 1 side, 2 side-bottom, 3 bottom (0 for skins, passives)
    std::string name;
    std::string description;
    int unLockStage = 0;       // the world that unlocks the item; -1 none
    int maxUpgradeNumber = 0;  // -1 unlimited
    int tier = 0;
    Price price;
    Info info;
    float upgradeValue = 0.f;  // not read from the catalogue
    std::string
        imagePath;  // icon resource: "Sprites/Icon/" + category + "/" + fileName; empty for made-up records

    ShooterInfo(std::string fileName, std::string category, int categoryNumber, std::string name,
                std::string description, int unLockStage, int maxUpgradeNumber, int tier, Price price,
                Info info);
    // A made-up record (enemy loadouts, pets, the dragon): no texts, price or icon.
    ShooterInfo(std::string fileName, std::string category, int categoryNumber, Info info);

    // A deep copy through the full constructor; upgradeValue is not carried over.
    static std::shared_ptr<ShooterInfo> Copy(const ShooterInfo& info);
};
