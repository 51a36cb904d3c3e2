#include "world/endless/ObjectCtrls_Infinity.h"

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void ObjectPositionCtrl_Infinity::Awake() {
    originPos = transform()->position();
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    if (!mode) return;
    Listen(mode->InfinityModeAct, [this] { transform()->SetPosition({infinityPos.x, infinityPos.y, 0.f}); });
    Listen(mode->DefaultModeAct, [this] { transform()->SetPosition({originPos.x, originPos.y, 0.f}); });
}

void ObjectPositionCtrl_Infinity::GetPos() {
    infinityPos = transform()->position();
}

void ObjectActiveStateCtrl_Infinity::Awake() {
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    if (mode) {
        Listen(mode->InfinityModeAct, [this] { gameObject()->SetActive(ActiveState_Infinity); });
        Listen(mode->DefaultModeAct, [this] { gameObject()->SetActive(ActiveState_Default); });
    }
    gameObject()->SetActive(InfinityModeMgr::IsInfinityMode() ? ActiveState_Infinity : ActiveState_Default);
}

void ObjectImageCtrl_Infinity::Awake() {
    image = GetComponent<UI::Image>();
    if (image) originSprite = image->sprite;
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    if (!mode) return;
    Listen(mode->InfinityModeAct, [this] {
        if (image) image->sprite = infinitySprite;
    });
    Listen(mode->DefaultModeAct, [this] {
        if (image) image->sprite = originSprite;
    });
}
