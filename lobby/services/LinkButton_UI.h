// LinkButton_UI: a button that opens a web page (WebLink: https only). `url` is `url_AOS` from creation
// on; a tap on `button` (or on the object's own button) opens it. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UI {
class Button;
}

class LinkButton_UI : public Component {
  public:
    std::string url_AOS;
    std::string url;
    Ref<UI::Button> button;

    void Awake() override;
    void OnClick();
};
