// AbilityDescription_UI: the text shown for an ability, its value filled in (also the lobby's grid's).
#pragma once

#include <string>

#include "core/catalogue/AbilityInfo.h"

class AbilityDescription_UI {
  public:
    static constexpr const char* kValueMarker = "<VALUE>";

    // `description` with every "<VALUE>" replaced by defaultValue + upgradeValue × level in its shortest
    // form (up to 7 significant digits: 10, 12.5) followed by "%"; unchanged without the marker.
    static std::string GetAbilityDescription(const AbilityInfo& info);
};
