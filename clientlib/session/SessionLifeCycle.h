// SessionLifeCycle: the back-end session's state machine, on the object named "SessionLifeCycle". Started
// each time the consent step closes: registers the device (or reuses its stored UUID), then sends the
// access request; the referrer goes out once, in the run that registered the device.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zorvan {

class CrossPromotion;
class UUIDLoader;
class AccessDataLoader;
class AndroidReferrerRequester;

class SessionLifeCycle : public Component {
  public:
    enum class Status { INIT = 0, UUID_SUCCESS = 1, UUID_FAIL = 2, ACCESS_SUCCESS = 3, ACCESS_FAIL = 4 };

    static inline Ref<SessionLifeCycle> instance;
    Ref<CrossPromotion> crossPromotion;
    Ref<UUIDLoader> uuidLoader;
    Ref<AccessDataLoader> accessDataLoader;
    Ref<AndroidReferrerRequester> referrerRequester;
    ::Event<Status> onStateChange;
    bool isGotUUID = false;
    bool isGotReferrer = false;

    static void initializeCrossPromotionSession();
    void onGetReferrer();
    void trySendReferrer();
    Status State() const { return state_; }
    void SetState(Status state);

    void Awake() override;
    void Start() override;

  private:
    void Begin();
    void onReceiveUUID(bool success);
    void onReceiveAccess(bool success);
    void accessStep();
    Status state_ = Status::INIT;
    bool referrerSent_ = false;
};

}  // namespace Zorvan
