/*
 * Takes a promotion from the access reply to its closing as a state machine: onPromotionDataLoad
 * starts the image load, onTextureLoad records the result, show moves to SHOW and hide to HIDE.
 * Static calls reach the controller through `instance`, set in Awake. A show asked for too early
 * is remembered in showQueued_, with its scene in sceneChecker, until the images are in. What to
 * show is read from PromotionData, and state changes go through SetState so that listeners hear of
 * them.
 */
#include "clientlib/promo/CrossPromotion.h"

#include "clientlib/consent/ForceUpdate.h"
#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/promo/Interstitial.h"
#include "clientlib/promo/SceneChecker.h"
#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/tracking/InHouseTracker.h"
#include "clientlib/view/Hider.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"

namespace Zorvan {

void CrossPromotion::Awake() {
    instance = this;
    // A stored refusal holds from the first frame of the run.
    if (View::PrivacyPopup::storedConsent() == 0) hasAgreed = false;
    if (Config::hasBackend() && !Config::didCrossPromotionIDSet())
        Logger::error("Please set cross promotion ID X(");
}

void CrossPromotion::showPrivacyWindow(bool isFirstScreen) {
    if (!instance || !instance->privacyPopup) {
        Logger::error("Null Instance. showPrivacyWindow() will NOT be executed.");
        return;
    }
    View::PrivacyPopup* popup = instance->privacyPopup;
    if (!popup->gameObject()->activeSelf()) popup->gameObject()->SetActive(true);
    // The window stays closed only on the first screen with an answer already stored. HasKey tests
    // for presence, so a stored refusal counts as an answer too; a call with false opens the
    // window regardless.
    if (!isFirstScreen || !SettingsStore::Default().HasKey(PREF_AGREEMENT))
        popup->showWindow();
    else
        popup->hideSelf();
}

void CrossPromotion::addCheckForceUpdateToQueue() {
    if (!instance || !instance->forceUpdatePopup) {
        Logger::error("Null Instance. addCheckForceUpdateToQueue() will NOT be executed.");
        return;
    }
    // Held as a Ref because the load result comes later, when the popup may already be destroyed;
    // the callback tests it again.
    Ref<View::ForceUpdate> popup = instance->forceUpdatePopup;
    popup->gameObject()->SetActive(true);
    instance->onLoadData.Add(
        [popup](bool isSuccess) {
            if (popup) popup->CheckForceUpdate(isSuccess);
        },
        popup.get());
}

bool CrossPromotion::IsEURegion() {
    return View::PrivacyPopup::IsEURegion(Util::getRegion());
}

const std::optional<nlohmann::json>& CrossPromotion::ExtraData() {
    return PromotionData::extraData;
}

const std::optional<nlohmann::json>& CrossPromotion::ForceUpdate() {
    return PromotionData::forceUpdate;
}

namespace {
// A promotion with a picture to show: an image promotion needs its first address.
bool HasSomethingToShow() {
    const CrossPromotionData& data = PromotionData::crossPromotionData;
    if (PromotionData::isPromotionDataNull()) return false;
    return data.type != PromotionType::IMAGE || !data.resourceUrl.empty();
}

// Reuses the named object and its component where they exist and adds what is lacking. Only an
// object created here is marked to survive scene loads; one that was found keeps its own lifetime.
template <class T>
T* FindOrMake(const char* name) {
    GameObject* go = GameObject::Find(name);
    if (!go) {
        go = GameObject::Create(name);
        DontDestroyOnLoad(go);
    }
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
}
}  // namespace

void CrossPromotion::Start() {
    // Without a back end or an ID no helpers are made and no INIT event is raised.
    if (!Config::hasBackend() || !Config::didCrossPromotionIDSet()) return;
    SetState(Status::INIT);
    DontDestroyOnLoad(gameObject());
    // A checker may already exist from an early show request; making another would lose the scene
    // saved in it.
    if (!sceneChecker) sceneChecker = gameObject()->AddComponent<SceneChecker>();
    if (!textureLifeCycle) textureLifeCycle = FindOrMake<TextureLifeCycle>("TextureLifeCycle");
    textureLifeCycle->crossPromotion = this;
    // The loader may sit on its own lasting object and outlive this controller, so the callback
    // holds a Ref and not a bare `this`.
    textureLifeCycle->onAllTextureLoad = [self = Ref<CrossPromotion>(this)](bool ok) {
        if (self) self->onTextureLoad(ok);
    };
    if (!interstitial) interstitial = FindOrMake<Interstitial>("Interstitial");
}

void CrossPromotion::OnDestroy() {
    SetState(Status::DESTROY);
    onDestroy.Raise();
}

// Stores the state before raising the event, so a listener that reads `state` sees the new value.
// Setting the same state again raises the event again.
void CrossPromotion::SetState(Status s) {
    state = s;
    onStateChange.Raise(s);
}

// Only records the request, and the promotion appears when a later image load succeeds; showAds
// also tries to show at once.
void CrossPromotion::addShowAdsToQueue() {
    if (!instance) {
        Logger::error("Null Instance. addShowAdsToQueue() will NOT be executed.");
        return;
    }
    instance->setPrivacyCompletion();
}

void CrossPromotion::showAds(bool) {
    if (!instance) {
        Logger::error("Null Instance. showAds() will NOT be executed.");
        return;
    }
    instance->show();
}

bool CrossPromotion::isInterstitialShowable() {
    if (!instance || !instance->interstitial) {
        Logger::error("CrossPromotion is null. isInterstitialShowable return false.");
        return false;
    }
    return instance->interstitial->isShowable();
}

void CrossPromotion::reportShowInterstitial() {
    if (instance && instance->interstitial) instance->interstitial->stampLastShowTime();
}

Company CrossPromotion::getCompany() {
    if (!instance) {
        Logger::error("Null Instance. getCompany() answers Zorvan.");
        return Company::Zorvan;
    }
    return instance->company;
}

void CrossPromotion::setPrivacyCompletion() {
    // The scene of the request is where the promotion may show once its images are in (a request made
    // before this component started still finds its scene).
    if (!sceneChecker && Config::didCrossPromotionIDSet())
        sceneChecker = gameObject()->AddComponent<SceneChecker>();
    if (sceneChecker) sceneChecker->saveCalledShowScene();
    showQueued_ = true;
}

void CrossPromotion::onPromotionDataLoad(bool isSuccess) {
    // Applied before the images load, so the pacing from the server counts even if the pictures
    // fail.
    if (isSuccess && interstitial && PromotionData::interstitialInterval)
        interstitial->setInterval(*PromotionData::interstitialInterval);
    // With a loader, onLoadData waits for onTextureLoad; without one no image result will come, so
    // it is raised below straight away.
    if (isSuccess && textureLifeCycle) {
        textureLifeCycle->load();
        return;
    }
    if (isSuccess) {
        onLoadData.Raise(true);
        return;
    }
    // Replacing the old state first makes hide() skip its branch for SHOW: onClose is not raised
    // and a queued show is kept for a later load.
    SetState(Status::LOAD_FAIL);
    onLoadData.Raise(false);
    Logger::error("Could NOT Load Promotion Data.");
    hide();
}

void CrossPromotion::onTextureLoad(bool isSuccess) {
    if (!isSuccess) {
        SetState(Status::LOAD_FAIL);
        onLoadData.Raise(false);
        hide();
        return;
    }
    // Has to come before show(), which returns in any other state.
    SetState(Status::LOAD_SUCCESS);
    onLoadData.Raise(true);
    // For example, a show asked for in scene 2 whose images arrive in scene 3 stays queued, and a
    // later load that finishes in scene 2 shows it.
    if (showQueued_ && sceneChecker && sceneChecker->isShowableScene()) show();
}

void CrossPromotion::show() {
    // The request is noted before the checks, so one that cannot be met now is tried again by
    // onTextureLoad.
    if (sceneChecker) sceneChecker->saveCalledShowScene();
    showQueued_ = true;
    // Also stops a second call while the promotion is open, so the exposure is not sent twice.
    // After hide() the state is HIDE, and it takes another successful load to show again.
    if (state != Status::LOAD_SUCCESS || !HasSomethingToShow()) return;
    if (!hasVisibleVariant(PromotionData::crossPromotionData.type)) return;
    // Set ahead of the tracker and the onShow listeners, so both run with the state already at
    // SHOW.
    SetState(Status::SHOW);
    triggerShowEvent();
    onShow.Raise();
}

void CrossPromotion::addVariant(View::Hider* hider) {
    // Entries whose object is gone are dropped at each registration, so the list does not grow
    // with every scene load.
    std::erase_if(variants, [](const Ref<View::Hider>& h) { return !h; });
    variants.emplace_back(hider);
}

bool CrossPromotion::hasVisibleVariant(PromotionType type) const {
    // Being registered is not enough: a variant under an inactive parent cannot draw and does not
    // count.
    for (const Ref<View::Hider>& h : variants)
        if (h && h->type == type && h->gameObject()->activeInHierarchy()) return true;
    return false;
}

void CrossPromotion::triggerShowEvent() {
    GameObject* host = viewHost ? viewHost.get() : gameObject();
    auto* tracker = host->GetComponent<Event::ExposeTracker>();
    if (!tracker) tracker = host->AddComponent<Event::ExposeTracker>();
    const CrossPromotionData& data = PromotionData::crossPromotionData;
    tracker->trigger(data.type, data.gameId);
}

void CrossPromotion::hide() {
    if (state == Status::SHOW) {
        // Closed by the player: the request is served; later loads of this run do not show it again.
        showQueued_ = false;
        if (sceneChecker) sceneChecker->clearCalledShowScene();
        // Listeners still see SHOW here; HIDE follows below.
        onClose.Raise();
    }
    // Reached even when nothing was shown, so listeners waiting for the end, such as
    // TargetFrameControl, also hear of a failed load.
    SetState(Status::HIDE);
}

}  // namespace Zorvan
