#include "lobby/hangar/PreviewMgr.h"

#include <string>
#include <vector>

#include "core/anim/Animation_UI.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/turn/Focus.h"

void PreviewMgr::RemovePreviewPools() {
    PoolMgr* pools = PoolMgr::Instance();
    Transform* parent = poolParent ? poolParent->transform() : nullptr;
    if (!pools || !parent) return;
    std::vector<std::string> names;
    for (Transform* child : parent->children()) names.push_back(child->gameObject()->name);
    for (const std::string& name : names)
        if (pools->PoolDic().count(name)) pools->DestroyPool(name);
}

void PreviewMgr::StartPreview(std::shared_ptr<ShooterInfo>) {
    StopAllRoutines();
    RemovePreviewPools();
    if (uiAnimation) {
        uiAnimation->HideProgress();
        uiAnimation->HideInfinityModeButton();
    }
    AppearBackPreviewButton();
    isPreview = true;
}

void PreviewMgr::AppearBackPreviewButton() {
    if (uiAnimation) uiAnimation->HidePlayButton();
    if (Focus* focus = Focus::Instance()) focus->PreviewFocus();
    if (previewButtonGroup) previewButtonGroup->SetActive(true);
}

void PreviewMgr::BackPreviewButtonIdleAnim() {
    if (uiAnimation) uiAnimation->BackPreviewButtonIdle();
}

void PreviewMgr::EndPreview() {
    if (!isPreview) return;
    ShooterAudioMgr::Instance()->Play("SlideClose", 1.f);
    if (currentPreviewPlanet) Destroy(currentPreviewPlanet.get());
    currentPreviewPlanet = nullptr;
    RemovePreviewPools();
    StopAllRoutines();
    if (uiAnimation) {
        uiAnimation->OpenProgress();
        uiAnimation->OpenPlayButton();
        uiAnimation->AppearInfinityModeButton();
    }
    if (Focus* focus = Focus::Instance()) focus->GoToPreviousFocus();
    if (previewButtonGroup) previewButtonGroup->SetActive(false);
    isPreview = false;
}
