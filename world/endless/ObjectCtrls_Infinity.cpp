#include "world/endless/ObjectCtrls_Infinity.h"

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
// Subscribes `toInfinity` and `toDefault` to the mode switch's events for the life of `owner`; false when
// the switch is not awake yet (an object woken before it, such as one under the canvas), so that the
// caller tries again at its Start, once the whole scene is awake.
template <class A, class B>
bool FollowMode(Component& owner, bool& following, A&& toInfinity, B&& toDefault) {
    if (following) return true;
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    if (!mode) return false;
    following = true;
    mode->InfinityModeAct.Add(std::forward<A>(toInfinity), &owner);
    mode->DefaultModeAct.Add(std::forward<B>(toDefault), &owner);
    return true;
}
}  // namespace

void ObjectPositionCtrl_Infinity::Awake() {
    originPos = transform()->position();
    Start();
}

void ObjectPositionCtrl_Infinity::Start() {
    FollowMode(
        *this, following_,
        [this] {
            transform()->SetPosition({infinityPos.x, infinityPos.y, 0.f});
        },
        [this] {
            transform()->SetPosition({originPos.x, originPos.y, 0.f});
        });
}

void ObjectPositionCtrl_Infinity::GetPos() {
    infinityPos = transform()->position();
}

void ObjectActiveStateCtrl_Infinity::Awake() {
    Start();
}

void ObjectActiveStateCtrl_Infinity::Start() {
    // Applied once it follows the mode: a hidden object that did not could never be shown again.
    if (following_) return;
    const bool follows = FollowMode(
        *this, following_, [this] { gameObject()->SetActive(ActiveState_Infinity); },
        [this] { gameObject()->SetActive(ActiveState_Default); });
    if (follows)
        gameObject()->SetActive(InfinityModeMgr::IsInfinityMode() ? ActiveState_Infinity
                                                                  : ActiveState_Default);
}

void ObjectImageCtrl_Infinity::Awake() {
    image = GetComponent<UI::Image>();
    if (image) originSprite = image->sprite;
    Start();
}

void ObjectImageCtrl_Infinity::Start() {
    FollowMode(
        *this, following_,
        [this] {
            if (image) image->sprite = infinitySprite;
        },
        [this] {
            if (image) image->sprite = originSprite;
        });
}
