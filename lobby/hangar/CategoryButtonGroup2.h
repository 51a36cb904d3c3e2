// The hangar's category tabs: CategoryButton2 (one tab) and CategoryButtonGroup2 (their radio group).
//
// ButtonClick(tab): nothing when it is already the pressed tab; otherwise every tab of the group is
// released and the given one pressed. A pressed tab shows its pressed sprite (the stage or the endless
// one by the lobby's mode), its icon in `clickColor` and its `slot` and `category` objects, and raises
// buttonClicked; a released tab shows its own sprite, a white icon, hides both objects and raises
// buttonRelease. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class CategoryButtonGroup2;

class CategoryButton2 : public Component {
  public:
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
    void Press();
    void Release();
    bool IsPressed() const { return pressed_; }

  private:
    void Show(bool pressed);
    bool pressed_ = false;
};

class CategoryButtonGroup2 : public Component {
  public:
    std::vector<Ref<CategoryButton2>> categoryButtons;
    Ref<CategoryButton2> pressedButton;

    void ButtonClick(CategoryButton2* button);
};
