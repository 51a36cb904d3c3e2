/*
 * Puts a catalogue item's shooter on one mount, takes it off again, and picks the HUD widgets for
 * the current mode. Equip writes `shooter`, `settingInfo` and `isSet` only once the template has
 * produced a Shooter, so a failed load leaves them unchanged. It does not clear a shooter that is
 * already there: the caller runs Remove first.
 */
#include "weapons/base/ShooterEquipment.h"

#include <algorithm>

#include "core/endless/InfinityModeMgr.h"
#include "core/turn/CannonAim.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/Shooter.h"

UI::Image* ShooterEquipment::MaskImage() const {
    return InfinityModeMgr::IsInfinityMode() ? maskImage_infinity.get() : maskImage_default.get();
}

GameObject* ShooterEquipment::ActivationEffect() const {
    return InfinityModeMgr::IsInfinityMode() ? activationEffect_infinity.get()
                                             : activationEffect_default.get();
}

UI::Image* ShooterEquipment::ItemImage() const {
    return InfinityModeMgr::IsInfinityMode() ? itemImage_infinity.get() : itemImage_default.get();
}

void ShooterEquipment::Equip(std::shared_ptr<ShooterInfo> info) {
    if (!info) return;
    const std::string path = kShooterPath + info->fileName;
    const Template* tpl = Resources::Load(path);
    if (!tpl) {
        // Nothing was mounted, so the mount stays empty and a later Remove has nothing to take off.
        Log::Warning("Not Found Shooter : " + path);
        return;
    }
    GameObject* go = Instantiate(*tpl, transform());
    go->SetActive(true);
    Transform* t = go->transform();
    t->SetLocalScale(Vector3::one());
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(0.f);
    if (location == Location::Right) {
        if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->flipX = true;
        if (t->childCount() > 0) {
            // A first child at x 0.3 and 20 degrees moves to x -0.3 and -20 degrees, to match the
            // flipped sprite.
            Transform* first = t->GetChild(0);
            first->SetLocalRotation(-first->localRotation());
            Vector3 p = first->localPosition();
            first->SetLocalPosition({-p.x, p.y, p.z});
        }
    }
    Shooter* made = go->GetComponent<Shooter>();
    if (!made) {
        Log::Warning("Not Found Shooter : " + path + " carries no Shooter");
        Destroy(go);
        return;
    }
    settingInfo = info;
    isSet = true;
    shooter = made;
    // Setting looks through the mount to the mount's parent, so it has to run after the shooter
    // was made under this transform.
    made->Setting(info, isEnemy);
    made->baseMgr = baseMgr;
    made->centerTr = centerTr;
    made->location = location;
    if (!isEnemy && aim) aim->shooters.push_back(made);
}

void ShooterEquipment::Remove() {
    if (!isSet || isEnemy) return;
    settingInfo = nullptr;
    isSet = false;
    Shooter* old = shooter.get();
    // Done before the destroy, so the aim's list lets go of the outgoing shooter first; entries
    // whose reference is already empty go with it.
    if (aim) std::erase_if(aim->shooters, [old](const Ref<Shooter>& s) { return !s || s.get() == old; });
    if (old) Destroy(old->gameObject());
    shooter.Reset();
}
