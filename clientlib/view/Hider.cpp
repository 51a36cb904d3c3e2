/*
 * Awake finds the session and the promotion controller, keeps references that are already set, and
 * subscribes to each one it has. The callbacks lead to hide(), which deactivates the whole object.
 * ImageView also calls hide() once its closing animation is over.
 */
#include "clientlib/view/Hider.h"

#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/SessionLifeCycle.h"
#include "engine/core/GameObject.h"

namespace Zorvan::View {

void Hider::Awake() {
    if (!session)
        if (GameObject* go = GameObject::Find("SessionLifeCycle"))
            session = go->GetComponent<SessionLifeCycle>();
    if (!crossPromotion) crossPromotion = CrossPromotion::instance;
    if (session)
        Listen(session->onStateChange, [this](SessionLifeCycle::Status s) {
            using S = SessionLifeCycle::Status;
            if (s == S::UUID_FAIL || s == S::ACCESS_FAIL) hide();
            // The promotion's type is read at this moment, so it must be stored before
            // ACCESS_SUCCESS is raised.
            if (s == S::ACCESS_SUCCESS && PromotionData::crossPromotionData.type != type) hide();
        });
    if (crossPromotion) crossPromotion->addVariant(this);
    if (crossPromotion)
        Listen(crossPromotion->onStateChange, [this](CrossPromotion::Status s) {
            if (s == CrossPromotion::Status::LOAD_FAIL) hide();
        });
}

void Hider::hide() {
    gameObject()->SetActive(false);
}

}  // namespace Zorvan::View
