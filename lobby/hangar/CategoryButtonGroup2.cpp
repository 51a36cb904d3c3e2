/*
 * Switches lobby tabs in two variants, each paired with a group that keeps one tab pressed. A tap
 * goes from the tab to its group, which notes the new tab, releases the whole list and then
 * presses the chosen one. A tab flagged `isClick` starts out pressed without that path, so it
 * writes itself into the group's `pressedButton`. The mode events swap only the tab's sprite; they
 * neither press nor release anything.
 */
#include "lobby/hangar/CategoryButtonGroup2.h"

#include "core/endless/InfinityModeMgr.h"
#include "core/turn/Focus.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/hangar/PreviewMgr.h"

namespace {
// A missing image or sprite leaves the current picture in place, so a tab without endless art
// keeps its stage look.
void SetSprite(const Ref<UI::Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (image && sprite) image->sprite = sprite;
}
}  // namespace

// --- CategoryButton ----------------------------------------------------------------------------------------

void CategoryButton::Awake() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] { SetInfinityImage(); });
        Listen(mode->DefaultModeAct, [this] { SetDefaultImage(); });
    }
}

void CategoryButton::OnEnable() {
    // `isClick` outlives a deactivation, so the tab last pressed is pressed again whenever it
    // comes back. The other tabs are not released here.
    if (!isClick) return;
    if (buttonGroup) buttonGroup->pressedButton = this;
    ButtonPress();
}

void CategoryButton::ButtonPress() {
    // With `visible` off the panel still opens, but `isClick` stays as it was, so after a release
    // OnEnable will not press this tab again.
    if (visible) {
        isClick = true;
        if (iconImage) iconImage->color = clickedColor;
        SetSprite(image, InfinityModeMgr::IsInfinityMode() ? clickedSprite_infinity : clickedSprite_default);
        if (scroll && category) scroll->content = category;
    }
    if (category) category->gameObject()->SetActive(true);
}

void CategoryButton::ButtonUp() {
    isClick = false;
    SetSprite(image, InfinityModeMgr::IsInfinityMode() ? originSprite_infinity : originSprite_default);
    if (iconImage) iconImage->color = originColor;
    if (category) category->gameObject()->SetActive(false);
}

void CategoryButton::SetInfinityImage() {
    SetSprite(image, isClick ? clickedSprite_infinity : originSprite_infinity);
}

void CategoryButton::SetDefaultImage() {
    SetSprite(image, isClick ? clickedSprite_default : originSprite_default);
}

void CategoryButton::OnClick() {
    if (buttonGroup) buttonGroup->ButtonClick(this);
}

void CategoryButtonGroup::ButtonClick(CategoryButton* cb) {
    if (!cb || cb == pressedButton.get()) return;
    pressedButton = cb;
    // The chosen tab is released here too, so its press has to follow the loop; pressed earlier,
    // its panel would be hidden again.
    for (const Ref<CategoryButton>& tab : categoryButtons)
        if (tab) tab->ButtonUp();
    cb->ButtonPress();
}

// --- CategoryButton2 ---------------------------------------------------------------------------------------

void CategoryButton2::Awake() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] { SetInfinityImage(); });
        Listen(mode->DefaultModeAct, [this] { SetDefaultImage(); });
    }
    if (isClick) {
        // This press bypasses the group, so the group is told by hand; otherwise a tap on this tab
        // would release and press it again.
        if (buttonGroup) buttonGroup->pressedButton = this;
        ButtonPress();
    }
    // Taken after that press: the tab pressed first keeps the front place it was just given.
    originIndex = transform()->GetSiblingIndex();
}

void CategoryButton2::MoveX(float x) {
    Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition({x, at.y, at.z});
}

void CategoryButton2::ButtonPress() {
    Focus* focus = Focus::Instance();
    if (focus && focus->currentFocusState == FocusState::Preview)
        if (PreviewMgr* preview = PreviewMgr::Instance()) preview->EndPreview();
    // Set before buttonClicked is raised, so listeners already read IsPressed() as true, though
    // `slot` and `category` are switched on only after them.
    pressed_ = true;
    if (icon) icon->color = clickColor;
    buttonClicked.Raise();
    if (slot) slot->SetActive(true);
    if (category) category->SetActive(true);
    SetSprite(image, InfinityModeMgr::IsInfinityMode() ? pressImage_infinity : pressImage_default);
    // With five tabs this is 5, one past their own indices 0 to 4. Without a group, 1 << 30 stands
    // for a place behind any real sibling count.
    int front = buttonGroup ? static_cast<int>(buttonGroup->categoryButtons.size()) : 1 << 30;
    transform()->SetSiblingIndex(front);
    MoveX(kPressedX);
}

void CategoryButton2::ButtonInit() {
    pressed_ = false;
    if (icon) icon->color = Color::white();
    SetSprite(image, InfinityModeMgr::IsInfinityMode() ? originImage_infinity : originImage_default);
    if (slot) slot->SetActive(false);
    if (category) category->SetActive(false);
    MoveX(kReleasedX);
    // `originIndex` is 0 until Awake has run, so a release before that would send the tab to the
    // first place.
    transform()->SetSiblingIndex(originIndex);
    // Raised last, when the tab already looks released. A group switch raises it for each listed
    // tab, even one that was not pressed.
    buttonRelease.Raise();
}

void CategoryButton2::SetInfinityImage() {
    SetSprite(image, isClick ? pressImage_infinity : originImage_infinity);
}

void CategoryButton2::SetDefaultImage() {
    SetSprite(image, isClick ? pressImage_default : originImage_default);
}

void CategoryButton2::OnClick() {
    if (buttonGroup) buttonGroup->ButtonClick(this);
}

void CategoryButtonGroup2::ButtonClick(CategoryButton2* button) {
    if (!button || button == pressedButton.get()) return;
    pressedButton = button;
    // The chosen tab raises buttonRelease in this loop if it is listed, and then buttonClicked
    // from its press.
    for (const Ref<CategoryButton2>& tab : categoryButtons)
        if (tab) tab->ButtonInit();
    button->ButtonPress();
}
