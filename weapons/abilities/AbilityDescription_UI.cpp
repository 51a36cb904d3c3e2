/*
 * Builds an ability's description text: default 10, upgrade 2.5 and level 1 turn the marker into
 * "12.5%".
 */
#include "weapons/abilities/AbilityDescription_UI.h"

#include <cstdio>

std::string AbilityDescription_UI::GetAbilityDescription(const AbilityInfo& info) {
    const std::string marker = kValueMarker;
    std::string out = info.description;
    if (out.find(marker) == std::string::npos) return out;
    float figure = info.defaultValue + info.upgradeValue * static_cast<float>(info.level);
    char number[32];
    std::snprintf(number, sizeof number, "%.7g%%", static_cast<double>(figure));
    const std::string value = number;
    // The search resumes after the inserted value, so text just written is not scanned again.
    for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + value.size()))
        out.replace(at, marker.size(), value);
    return out;
}
