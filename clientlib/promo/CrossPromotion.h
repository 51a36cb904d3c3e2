// CrossPromotion: the library's controller, on the object named "CrossPromotion", surviving scene loads.
// Per access reply it has the promotion's images loaded, shows the promotion when the game asked for it in
// the scene now loaded, reports the exposure once per show and hides it when the player closes it. A closed
// promotion is not shown again by a later load in the same run. Its class-level operations serve the game:
// the show queue, the consent window, the force-update check and the interstitial pacing. Without a
// controller they log and do nothing; interstitials are then not showable.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "clientlib/http/PromotionType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zorvan {

namespace View {
class PrivacyPopup;
class ForceUpdate;
class Hider;
}  // namespace View
namespace Event {
class ExposeTracker;
}
class Interstitial;
class SceneChecker;
class TextureLifeCycle;

enum class Company { Zorvan = 0, VOXT = 1 };

class CrossPromotion : public Component {
  public:
    static constexpr const char* PREF_AGREEMENT = "GDPRAgreement";
    static inline Ref<CrossPromotion> instance;
    // The consent flag the ads wrapper passes on; false once the player has refused.
    static inline bool hasAgreed = true;

    enum class Status { INIT = 0, LOAD_SUCCESS = 1, LOAD_FAIL = 2, SHOW = 3, HIDE = 4, DESTROY = 5 };

    Company company = Company::Zorvan;
    Ref<View::PrivacyPopup> privacyPopup;
    Ref<View::ForceUpdate> forceUpdatePopup;
    ::Event<> onShow;
    ::Event<> onClose;
    ::Event<bool> onLoadData;
    ::Event<> onDestroy;
    ::Event<Status> onStateChange;
    Status state = Status::INIT;
    Ref<TextureLifeCycle> textureLifeCycle;
    Ref<SceneChecker> sceneChecker;
    Ref<Interstitial> interstitial;
    // The promotion's variants (their Hiders register here): a promotion shows, and its exposure is sent,
    // only while a variant of its kind is there to draw it.
    std::vector<Ref<View::Hider>> variants;
    // The object of the views now drawing promotions (the template's ViewLifeCycle): it carries the one
    // exposure tracker of those views, which goes with them. The controller's own object without one.
    Ref<GameObject> viewHost;

    static void addShowAdsToQueue();
    static void showAds(bool placeHolder);
    static bool isInterstitialShowable();
    static void reportShowInterstitial();
    static Company getCompany();

    static void showPrivacyWindow(bool isFirstScreen);
    static void addCheckForceUpdateToQueue();
    static bool IsEURegion();
    static const std::optional<nlohmann::json>& ExtraData();
    static const std::optional<nlohmann::json>& ForceUpdate();

    // Called by the session when the access reply is in (true) or failed (false).
    void onPromotionDataLoad(bool isSuccess);
    void onTextureLoad(bool isSuccess);
    void show();
    void hide();
    void triggerShowEvent();
    void setPrivacyCompletion();
    void addVariant(View::Hider* hider);
    bool hasVisibleVariant(PromotionType type) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetState(Status s);
    bool showQueued_ = false;
};

}  // namespace Zorvan
