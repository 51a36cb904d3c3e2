/*
 * Drives the start of a back-end session through callbacks. A device with a stored UUID goes
 * straight to the access request; any other registers first and asks for access when the UUID
 * arrives. The referrer comes in on its own path, and two flags let it meet a fresh registration
 * in either order.
 */
#include "clientlib/session/SessionLifeCycle.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/AccessDataLoader.h"
#include "clientlib/session/AndroidReferrerRequester.h"
#include "clientlib/session/UUIDLoader.h"

namespace Zorvan {

void SessionLifeCycle::Awake() {
    // Set before Start so that a consent step settled in the same frame finds the session.
    instance = this;
}

void SessionLifeCycle::Start() {
    instance = this;
    if (referrerRequester) Listen(referrerRequester->onMessageReceive, [this] { onGetReferrer(); });
}

void SessionLifeCycle::SetState(Status state) {
    state_ = state;
    onStateChange.Raise(state);
}

void SessionLifeCycle::initializeCrossPromotionSession() {
    if (!instance) {
        Logger::error("SessionLifeCycle Null Reference");
        return;
    }
    instance->Begin();
}

// Returns without a state change when the library has no promotion id or back end, so listeners
// hear nothing.
void SessionLifeCycle::Begin() {
    if (!Config::didCrossPromotionIDSet() || !Config::hasBackend()) return;
    SetState(Status::INIT);
    if (UUIDLoader::hasUUID()) {
        if (uuidLoader) uuidLoader->setUUID();
        accessStep();
        return;
    }
    if (!uuidLoader) return;
    // Set before the request is sent, so the reply finds its receiver.
    uuidLoader->onGETResponse = [this](bool success) { onReceiveUUID(success); };
    uuidLoader->sendGETRequestAsync();
}

void SessionLifeCycle::onReceiveUUID(bool success) {
    if (!success) {
        SetState(Status::UUID_FAIL);
        return;
    }
    SetState(Status::UUID_SUCCESS);
    // Set only here, after a registration; with a stored UUID it stays false and an arriving
    // referrer is merely noted.
    isGotUUID = true;
    accessStep();
    if (isGotReferrer) trySendReferrer();
}

void SessionLifeCycle::accessStep() {
    if (accessDataLoader) accessDataLoader->request([this](bool success) { onReceiveAccess(success); });
}

// The loader also answers false for a good reply that holds no promotion, so ACCESS_FAIL does not
// always mean a network failure.
void SessionLifeCycle::onReceiveAccess(bool success) {
    SetState(success ? Status::ACCESS_SUCCESS : Status::ACCESS_FAIL);
    if (crossPromotion) crossPromotion->onPromotionDataLoad(success);
}

void SessionLifeCycle::onGetReferrer() {
    isGotReferrer = true;
    if (isGotUUID) trySendReferrer();
}

void SessionLifeCycle::trySendReferrer() {
    // Once per run: a session restarted by a later close of the consent window does not report it again.
    if (referrerSent_ || !isGotUUID || !isGotReferrer || !referrerRequester || !UUIDLoader::hasUUID()) return;
    // Marked before sending, so a failed report is not repeated in this run.
    referrerSent_ = true;
    referrerRequester->request();
}

}  // namespace Zorvan
