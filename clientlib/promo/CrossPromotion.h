// CrossPromotion: the library's controller, on the object named "CrossPromotion". This holds what the
// consent step, the session and the force update need of it: the consent flag, the privacy window's
// entry, the force-update queue and the load event the session raises when the access reply is in.
// The class-level operations log and do nothing without a controller.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zorvan {

namespace View {
class PrivacyPopup;
class ForceUpdate;
}  // namespace View

class CrossPromotion : public Component {
  public:
    static constexpr const char* PREF_AGREEMENT = "GDPRAgreement";
    static inline Ref<CrossPromotion> instance;
    // The consent flag the ads wrapper passes on; false once the player has refused.
    static inline bool hasAgreed = true;

    Ref<View::PrivacyPopup> privacyPopup;
    Ref<View::ForceUpdate> forceUpdatePopup;
    ::Event<bool> onLoadData;

    static void showPrivacyWindow(bool isFirstScreen);
    static void addCheckForceUpdateToQueue();
    static bool IsEURegion();
    static const std::optional<nlohmann::json>& ExtraData();
    static const std::optional<nlohmann::json>& ForceUpdate();

    // Called by the session when the access reply is in (true) or failed (false).
    void onPromotionDataLoad(bool isSuccess);

    void Awake() override;
};

}  // namespace Zorvan
