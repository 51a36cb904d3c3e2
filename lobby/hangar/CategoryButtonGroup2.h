// The lobby's category tabs, two radio-group variants. A group's ButtonClick(tab): nothing when the tab is
// already the pressed one; otherwise every tab of the group is released (the given one included) and the
// given one pressed. Both variants follow the lobby's mode events with their stage or endless sprites.
//
// CategoryButton / CategoryButtonGroup: a tab that swaps a scroll view's content to its `category` panel.
// Pressed (when `visible`): `isClick`, the pressed sprite and icon colour, the scroll content; in every
// case the panel is shown. Released: the released look, the panel hidden. The tab flagged `isClick` in the
// scene is pressed when it is activated.
//
// CategoryButton2 / CategoryButtonGroup2: the equipment screen's tabs. Pressed: a running try-out ends
// first (the camera framed it), the icon takes `clickColor`, buttonClicked is raised, `slot` and `category`
// show, the pressed sprite, the tab moves in front of its siblings and to local x kPressedX. Released: a
// white icon, the released sprite, both objects hidden, local x kReleasedX, back to the sibling place it
// had at creation (taken after the press of the tab flagged `isClick`), buttonRelease raised. The mode
// switch presses its configured tab through the group after each switch. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Sprite;
namespace UI {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace UI

class CategoryButtonGroup;
class CategoryButtonGroup2;

class CategoryButton : public Component {
  public:
    Ref<UI::ScrollRect> scroll;
    Ref<CategoryButtonGroup> buttonGroup;
    std::shared_ptr<Sprite> originSprite_default;
    std::shared_ptr<Sprite> clickedSprite_default;
    std::shared_ptr<Sprite> originSprite_infinity;
    std::shared_ptr<Sprite> clickedSprite_infinity;
    Color originColor = Color::white();
    Color clickedColor = Color::white();
    Event<> buttonClicked;
    Ref<UI::Image> image;
    Ref<UI::Image> iconImage;
    Ref<UI::RectTransform> category;
    bool isClick = false;
    bool visible = true;

    void Awake() override;
    void OnEnable() override;
    void ButtonPress();
    void ButtonUp();
    bool IsClick() const { return isClick; }
    void SetInfinityImage();
    void SetDefaultImage();
    void OnClick();
};

class CategoryButtonGroup : public Component {
  public:
    std::vector<Ref<CategoryButton>> categoryButtons;
    Ref<CategoryButton> pressedButton;

    void ButtonClick(CategoryButton* cb);
};

class CategoryButton2 : public Component {
  public:
    static constexpr float kPressedX = 110.f;
    static constexpr float kReleasedX = 120.f;

    Color clickColor = Color::white();
    Ref<UI::Image> icon;
    Ref<CategoryButtonGroup2> buttonGroup;
    Event<> buttonClicked;
    Event<> buttonRelease;
    Ref<UI::Image> image;
    std::shared_ptr<Sprite> originImage_default;
    std::shared_ptr<Sprite> pressImage_default;
    std::shared_ptr<Sprite> originImage_infinity;
    std::shared_ptr<Sprite> pressImage_infinity;
    Ref<UI::Text> text;
    Ref<GameObject> slot;
    Ref<GameObject> category;
    bool isClick = false;
    int originIndex = 0;

    void Awake() override;
    void ButtonPress();
    void ButtonInit();
    bool IsClick() const { return isClick; }
    // Whether the tab shows pressed now.
    bool IsPressed() const { return pressed_; }
    void SetInfinityImage();
    void SetDefaultImage();
    void OnClick();

  private:
    void MoveX(float x);
    bool pressed_ = false;
};

class CategoryButtonGroup2 : public Component {
  public:
    std::vector<Ref<CategoryButton2>> categoryButtons;
    Ref<CategoryButton2> pressedButton;

    void ButtonClick(CategoryButton2* button);
};
