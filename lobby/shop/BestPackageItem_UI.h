// BestPackageItem_UI: one content row of the package window: the content's icon (at its native size),
// its name and how much, in the colour of what it is. StringAndColor is the row's text with that colour.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

struct StringAndColor {
    std::string str;
    Color color;

    StringAndColor(std::string text, Color colour) : str(std::move(text)), color(colour) {}
};

class BestPackageItem_UI : public Component {
  public:
    Ref<UI::Image> icon;
    Ref<UI::Text> itemName;
    Ref<UI::Text> description;

    void SetItem(std::shared_ptr<Sprite> iconSprite, const std::string& name, const StringAndColor& sac);
};
