#include "lobby/hangar/CategoryButtonGroup2.h"

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void CategoryButton2::Awake() {
    originIndex = transform()->GetSiblingIndex();
}

void CategoryButton2::Show(bool pressed) {
    pressed_ = pressed;
    bool endless = InfinityModeMgr::IsInfinityMode();
    if (image) {
        const std::shared_ptr<Sprite>& sprite = pressed
                                                    ? (endless ? pressImage_infinity : pressImage_default)
                                                    : (endless ? originImage_infinity : originImage_default);
        if (sprite) image->sprite = sprite;
    }
    if (icon) icon->color = pressed ? clickColor : Color::white();
    if (slot) slot->SetActive(pressed);
    if (category) category->SetActive(pressed);
}

void CategoryButton2::Press() {
    Show(true);
    buttonClicked.Raise();
}

void CategoryButton2::Release() {
    Show(false);
    buttonRelease.Raise();
}

void CategoryButtonGroup2::ButtonClick(CategoryButton2* button) {
    if (!button || button == pressedButton.get()) return;
    for (const Ref<CategoryButton2>& tab : categoryButtons)
        if (tab) tab->Release();
    button->Press();
    pressedButton = button;
}
