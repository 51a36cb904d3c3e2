/*
 * Shows the privacy policy to players in EU regions and settles their consent. showWindow requests
 * the text, parseData takes in a new policy, and onReceieveText opens the window. Agreeing waits
 * for the advertising id, then records consent or, with tracking off, passes to turnOnOffWindow;
 * refusing goes through showWaitWindow and confirmRefusal. Both recorded answers, and regions
 * outside the EU, end in hideSelf, which starts the promotion session, so an answer must be
 * recorded before that call.
 */
#include "clientlib/consent/PrivacyPopup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "clientlib/consent/TextLoader.h"
#include "clientlib/consent/TextTool.h"
#include "clientlib/consent/TurnOnOffWindow.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/SessionLifeCycle.h"
#include "clientlib/session/UUIDLoader.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace Zorvan::View {

bool PrivacyPopup::IsEURegion(const std::string& region) {
    return std::find(EU_CODES.begin(), EU_CODES.end(), region) != EU_CODES.end();
}

void PrivacyPopup::Awake() {
    // This early request only fills in the advertising id; unlike the one in
    // getAndroidAdvertisingId, its answer settles no consent.
    Platform::Android().RequestAdvertisingId(
        [](const AdvertisingIdInfo& info) {
            UUIDLoader::advertisingId = info.id;
            UUIDLoader::isTrackingEnabled = info.trackingEnabled;
        },
        this);
    auto& store = SettingsStore::Default();
    if (store.HasKey(PRIVACY_POLICY_VERSION)) privacyPolicyVersion = store.GetInt(PRIVACY_POLICY_VERSION);
    textTool_ = std::make_shared<TextTool>();
    // The default text stands in the window until a cached or fetched policy replaces it.
    if (textLoader) replaceDescription(textLoader->readDeafultDescription());
    hideSelfWithoutThirdparties();
}

void PrivacyPopup::showWindow() {
    if (!textLoader) {
        Logger::error("The privacy pop-up has no text loader.");
        return;
    }
    textLoader->request([this](bool isSuccess) { onReceieveText(isSuccess); });
}

void PrivacyPopup::parseData(const nlohmann::json& json) {
    if (IsEURegion(Util::getRegion()))
        extractDescription(json);
    else
        hideSelf();
}

void PrivacyPopup::onReceieveText(bool isSuccess) {
    const bool eu = IsEURegion(Util::getRegion());
    if (isSuccess) {
        // Outside the EU a success needs nothing here, since parseData makes its own call to
        // hideSelf for those regions.
        if (eu) playShowWindow();
        return;
    }
    if (!eu) {
        hideSelf();
        return;
    }
    // Without the policy there is nothing to agree to: nothing is settled, and the window is asked again
    // on the next start.
    Logger::info("The privacy policy could not be fetched; consent is asked again later.");
    // hideSelf is not used here because it would start the promotion session with the question
    // still open.
    hideSelfWithoutThirdparties();
    gameObject()->SetActive(false);
}

void PrivacyPopup::extractDescription(const nlohmann::json& json) {
    auto version = json.find("version");
    if (version == json.end() || !version->is_number()) return;
    int received = PromotionData::IntOf(json, "version");
    // For a version already known, the cached copy is shown; without one, the text now in the
    // window stays.
    if (received == privacyPolicyVersion) {
        std::string cached = textTool_ && textTool_->isCacheExist(PRIVACY_POLICY)
                                 ? textTool_->loadTextFromCache(PRIVACY_POLICY)
                                 : std::string();
        if (!cached.empty()) replaceDescription(cached);
        return;
    }
    privacyPolicyVersion = received;
    auto text = json.find(PRIVACY_POLICY);
    // A reply without the text changes the version in memory only; the saved one stays, so the
    // next start compares against the old number again.
    if (text == json.end()) return;
    std::string policy = text->is_string() ? text->get<std::string>() : std::string();
    if (policy.empty()) {
        // An empty policy is saved as version 0, so the same version can be read again: with 3
        // stored and an empty 4 received, 0 is kept and a later 4 counts as new.
        received = 0;
        privacyPolicyVersion = 0;
    } else {
        replaceDescription(policy);
        if (textTool_) textTool_->saveText(PRIVACY_POLICY, policy);
    }
    auto& store = SettingsStore::Default();
    store.SetInt(PRIVACY_POLICY_VERSION, received);
    store.Save();
}

void PrivacyPopup::replaceDescription(const std::string& newDescription) {
    description_ = ResolveEscapes(newDescription);
    if (descriptionText) {
        // The server's words are shown as they are: no markup of its own reaches the text.
        descriptionText->supportRichText = false;
        descriptionText->text = description_;
        // The text as tall as it reads, and room below it to scroll its last lines clear of the frame.
        auto* field = static_cast<UI::RectTransform*>(descriptionText->transform());
        const float height = descriptionText->preferredHeight();
        field->SetSizeDelta({field->sizeDelta().x, height});
        if (scrollMe) scrollMe->SetSizeDelta({scrollMe->sizeDelta().x, height + kScrollRoom});
    }
}

void PrivacyPopup::playShowWindow() {
    // A DeactivateLater still waiting from an earlier hideSelf would otherwise switch off the
    // window just opened.
    StopAllRoutines();
    CrossPromotion::hasAgreed = true;
    if (waitPopupGO) waitPopupGO->SetActive(false);
    if (frame) frame->SetActive(true);
    if (scroll) scroll->SetVerticalNormalizedPosition(1.f);
}

void PrivacyPopup::hideWindowWithAgreement() {
    StopRoutine("AdvertisingId");
    // Cleared before the request, as the answer may come within the call. checkTrackability has
    // then already run, and the routine started below ends at its first test without waiting.
    adIdAnswered_ = false;
    getAndroidAdvertisingId();
    StartRoutine("AdvertisingId", [this] { return WaitForAdvertisingId(); });
}

void PrivacyPopup::getAndroidAdvertisingId() {
    Platform::Android().RequestAdvertisingId(
        [this](const AdvertisingIdInfo& info) {
            // Each poll sends another request, so several answers can come; the first one counts,
            // and checkTrackability runs once per agreement.
            if (adIdAnswered_) return;
            adIdAnswered_ = true;
            UUIDLoader::advertisingId = info.id;
            UUIDLoader::isTrackingEnabled = info.trackingEnabled;
            Logger::debug(std::string("android uuid enabled? ") + (info.trackingEnabled ? "True" : "False"));
            checkTrackability();
        },
        this);
}

Routine PrivacyPopup::WaitForAdvertisingId() {
    // Asks again every poll until the platform answers.
    while (!adIdAnswered_) {
        co_await WaitForSecondsRealtime(kAdvertisingIdPoll);
        if (!adIdAnswered_) getAndroidAdvertisingId();
    }
}

void PrivacyPopup::checkTrackability() {
    StopRoutine("AdvertisingId");
    if (UUIDLoader::isTrackingEnabled) {
        CrossPromotion::hasAgreed = true;
        recordConsent(true);
        invokeHide();
        return;
    }
    // With tracking off no consent is recorded here; the frame gives way to the window about
    // turning it on.
    if (frame) frame->SetActive(false);
    if (turnOnOffWindow) turnOnOffWindow->showTurnOnWindow();
}

void PrivacyPopup::invokeHide() {
    if (frame) frame->SetActive(false);
    hideSelf();
}

void PrivacyPopup::showWaitWindow() {
    if (waitPopupGO) waitPopupGO->SetActive(true);
    if (frame) frame->SetActive(false);
    CrossPromotion::hasAgreed = false;
}

void PrivacyPopup::confirmRefusal() {
    CrossPromotion::hasAgreed = false;
    recordConsent(false);
    if (waitPopupGO) waitPopupGO->SetActive(false);
    hideSelf();
}

void PrivacyPopup::showFrameWindow() {
    if (waitPopupGO) waitPopupGO->SetActive(false);
    if (frame) frame->SetActive(true);
}

void PrivacyPopup::hideSelf() {
    hideSelfWithoutThirdparties();
    if (thirdParties && !thirdParties->activeSelf()) thirdParties->SetActive(true);
    // A stored refusal must clear the flag before the session starts. With no stored answer, -1,
    // the flag keeps its value.
    if (storedConsent() == 0) CrossPromotion::hasAgreed = false;
    SessionLifeCycle::initializeCrossPromotionSession();
    StopRoutine("Deactivate");
    StartRoutine("Deactivate", [this] { return DeactivateLater(); });
}

Routine PrivacyPopup::DeactivateLater() {
    co_await WaitForSecondsRealtime(kHideDelay);
    if (frame) frame->SetActive(false);
    if (waitPopupGO) waitPopupGO->SetActive(false);
    gameObject()->SetActive(false);
}

void PrivacyPopup::hideSelfWithoutThirdparties() {
    if (turnOnOffWindow) turnOnOffWindow->gameObject()->SetActive(false);
}

void PrivacyPopup::recordConsent(bool agreed) {
    auto& store = SettingsStore::Default();
    store.SetInt(CrossPromotion::PREF_AGREEMENT, agreed ? 1 : 0);
    store.Save();
}

int PrivacyPopup::storedConsent() {
    auto& store = SettingsStore::Default();
    if (!store.HasKey(CrossPromotion::PREF_AGREEMENT)) return -1;
    // Any stored number but 0 counts as agreement; -1 is kept for a question not yet answered.
    return store.GetInt(CrossPromotion::PREF_AGREEMENT, 1) == 0 ? 0 : 1;
}

// An active object is not enough: the frame, the wait pop-up or the turn-on window must be up as
// well.
bool PrivacyPopup::isShowingWindow() const {
    return gameObject()->activeInHierarchy() &&
           ((frame && frame->activeSelf()) || (waitPopupGO && waitPopupGO->activeSelf()) ||
            (turnOnOffWindow && turnOnOffWindow->gameObject()->activeSelf()));
}

}  // namespace Zorvan::View
