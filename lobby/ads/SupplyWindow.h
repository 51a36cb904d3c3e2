// SupplyWindow: the supply offer's dialog: a passive item (icon and name) offered for a rewarded video.
// SetSupplyWindow shows `panel` and keeps the grant in `Act`. Yes asks AdMgr for the video; only a video
// watched to its end (or ads bought off) runs the grant and closes the dialog; a video that is not ready or
// closed early leaves the dialog open to try again or decline. No closes it without a grant. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class SupplyWindow : public Component {
  public:
    Ref<GameObject> panel;
    Ref<UI::Image> iconImage;
    Ref<UI::Text> itemName;
    std::function<void()> Act;

    void SetSupplyWindow(std::shared_ptr<Sprite> icon, const std::string& name, std::function<void()> act);
    void YesButtonClicked();
    void _YesButtonClicked();
    void NoButtonClicked();
};
