// PrivacyPopup: the consent step. It fetches the policy text; in the EU list it shows the text (as plain
// text) and waits for the player to agree or refuse; elsewhere it closes at once. Every close that settles
// the step starts the back-end session. The player's choice is stored under "GDPRAgreement" (1 agreed,
// 0 refused) and saved at once; nothing else records it: a failed policy request closes the window
// without a choice, so it is asked again on the next start. The waits and polls run on real time, so the
// window works while the lobby is paused.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace UI

namespace Zorvan {
class TextTool;
namespace Http {
class TextLoader;
}
}  // namespace Zorvan

namespace Zorvan::View {

class TurnOnOffWindow;

class PrivacyPopup : public Component {
  public:
    static constexpr const char* PRIVACY_POLICY_VERSION = "PrivacyPolicyVersion";
    static constexpr const char* PRIVACY_POLICY = "privacyPolicy";
    static constexpr float kAdvertisingIdPoll = 0.1f;
    static constexpr float kHideDelay = 0.5f;
    static constexpr float kScrollRoom = 500.f;  // canvas units below the text
    // The regions that are asked for consent. The game may correct the list (it is plain data).
    static inline std::vector<std::string> EU_CODES = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",  "IE",  "IT",  "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "AE", "BGN", "HRK", "EUR", "RON"};

    Ref<GameObject> frame;        // the pop-up's frame with the text and the two choices
    Ref<GameObject> waitPopupGO;  // the refusal window
    Ref<GameObject> thirdParties;
    Ref<UI::Text> descriptionText;
    Ref<UI::RectTransform> scrollMe;  // the scrolled content that holds the text
    Ref<UI::ScrollRect> scroll;
    Ref<TurnOnOffWindow> turnOnOffWindow;
    Ref<Http::TextLoader> textLoader;
    int privacyPolicyVersion = 0;

    static bool IsEURegion(const std::string& region);

    void showWindow();
    void hideSelf();
    void hideWindowWithAgreement();
    void showWaitWindow();
    // The refusal window's confirmation: the refusal is stored and the step closes.
    void confirmRefusal();
    void showFrameWindow();
    void parseData(const nlohmann::json& json);
    void onReceieveText(bool isSuccess);
    void extractDescription(const nlohmann::json& json);
    void replaceDescription(const std::string& newDescription);
    void playShowWindow();
    void checkTrackability();
    void invokeHide();
    void hideSelfWithoutThirdparties();
    void getAndroidAdvertisingId();
    // Stores the player's choice and saves it.
    static void recordConsent(bool agreed);
    // The stored choice: 1 agreed, 0 refused, -1 none.
    static int storedConsent();
    bool isShowingWindow() const;
    const std::string& description() const { return description_; }

    void Awake() override;

  private:
    Routine WaitForAdvertisingId();
    Routine DeactivateLater();
    std::shared_ptr<TextTool> textTool_;
    std::string description_;
    bool adIdAnswered_ = false;
};

}  // namespace Zorvan::View
