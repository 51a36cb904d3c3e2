/*
 * Draws one ability cell and runs its short animations. SetItem is the base of the rest: it keeps
 * the shared record and chooses originSprite, which Highlight puts back once its wait ends.
 * SelectAnim and Select start their routines under a name, so a repeat call can stop the previous
 * run before it starts a new one. Taps pass through ButtonClicked, where isClick closes the gate
 * until TapPunch or OnDisable opens it again.
 */
#include "lobby/shop/AbilityGridItem.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/shop/AbilityGrid.h"

void AbilityGridItem::Awake() {
    if (auto* button = GetComponent<UI::Button>()) Listen(button->onClick, [this] { ButtonClicked(); });
}

std::string AbilityGridItem::LevelLabel(const AbilityInfo& item) {
    // The level counts from 0: with a maximum of 5, level 4 reads "Lv.5" and level 5 reads "MAX".
    return item.maxUpgradeNum == item.level ? "MAX" : "Lv." + std::to_string(item.level + 1);
}

void AbilityGridItem::SetItem(std::shared_ptr<AbilityInfo> item) {
    info = std::move(item);
    // A null record is stored too, but the widgets keep what they last showed.
    if (!info) return;
    if (lockObj) lockObj->SetActive(info->isLock);
    if (iconImage) {
        iconImage->sprite = Resources::LoadAsset<Sprite>(info->iconPath);
        iconImage->preserveAspect = true;
    }
    if (levelText) levelText->text = LevelLabel(*info);
    switch (info->tier) {
        case 0:
            originSprite = originSprite_tier0;
            break;
        case 1:
            originSprite = originSprite_tier1;
            break;
        case 2:
            originSprite = originSprite_tier2;
            break;
        default:
            Log::Error("Ability Tier Is Not Implement !!!");
            originSprite = originSprite_tier0;
            break;
    }
    if (bgImage) bgImage->sprite = originSprite;
}

void AbilityGridItem::Punch() {
    if (!bgImage) return;
    Transform* bg = bgImage->transform();
    // A killed punch can leave the scale partway, so it is put back to 1 before the next one
    // starts from it.
    Tween::Kill(bg);
    bg->SetLocalScale({1.f, 1.f, 1.f});
    DOPunchScale(bg, {kPunch, kPunch, kPunch}, kPunchTime, 1, 1.f);
}

void AbilityGridItem::SelectAnim() {
    Punch();
    // The old run would otherwise wake during the new step and restore the tier background too
    // early: with steps 0.1 s apart, the second would show for only 0.1 s.
    StopRoutine("Highlight");
    StartRoutine("Highlight", [this] { return Highlight(); });
}

Routine AbilityGridItem::Highlight() {
    if (bgImage) bgImage->sprite = selecteSprite;
    co_await WaitForSeconds(kHighlightTime);
    if (bgImage) bgImage->sprite = originSprite;
}

void AbilityGridItem::Select() {
    SetItem(info);
    if (effectImage) {
        effectImage->color = Color(1.f, 1.f, 1.f, 0.7f);
        DOColor(effectImage.get(), Color::clear(), 0.3f)->SetEase(Ease::InQuart);
    }
    StopRoutine("Burst");
    StartRoutine("Burst", [this] { return Burst(); });
}

Routine AbilityGridItem::Burst() {
    SpriteChangeAnim* anim = selectAnim.get();
    if (anim) {
        anim->gameObject()->SetActive(true);
        anim->Play(0);
    }
    ShooterAudioMgr::Instance()->Play("UnlockPopUp", 1.f);
    co_await WaitForSeconds(kBurstStep);
    // The reference is looked up again after each wait because the animation may be gone by then.
    if (selectAnim) selectAnim->Play(0);
    co_await WaitForSeconds(kBurstStep);
    // Only the third play, 0.4 s in, hides the object when done; hiding after an earlier one would
    // cut the burst short.
    if (SpriteChangeAnim* last = selectAnim.get())
        last->Play(0, [burst = Ref<SpriteChangeAnim>(last)] {
            if (burst) burst->gameObject()->SetActive(false);
        });
}

void AbilityGridItem::ButtonClicked() {
    if (isClick) return;
    isClick = true;
    Punch();
    StartRoutine("TapPunch", [this] { return TapPunch(); });
    Transform* parent = transform()->parent();
    AbilityGrid* grid = parent ? parent->gameObject()->GetComponent<AbilityGrid>() : nullptr;
    if (grid && info) grid->SpawnDescription(dynamic_cast<UI::RectTransform*>(transform()), info, col);
}

Routine AbilityGridItem::TapPunch() {
    co_await WaitForSeconds(kPunchTime);
    isClick = false;
}

void AbilityGridItem::OnDisable() {
    // A punch cut short by closing the panel must not leave the cell deaf to taps.
    isClick = false;
}
