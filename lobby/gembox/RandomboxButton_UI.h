// RandomboxButton_UI: the HUD counter of the gem boxes collected in this scene and not opened yet. At its
// creation it becomes the class-level Instance (a Ref: it reads null once the scene is gone) and hides.
// IncreaseBox(): one more ("GetRandombox"); the first shows the counter and scales it up from 0 over 0.5 s
// (ease out back), later ones punch it. DecreaseBox(): one fewer; at 0 it hides. RandomboxButtontClick()
// (a tap on the counter's UI::Button): opens the prize panel and takes one box, which is spent whatever the
// panel then grants; a tap with no box does nothing. The count dies with the scene. Animations run on
// unscaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Text;
}

class RandomboxButton_UI : public Component {
  public:
    static inline Ref<RandomboxButton_UI> Instance;

    Ref<UI::Text> numText;
    Ref<GameObject> randomboxPanel;
    int boxNum = 0;

    void Awake() override;
    void IncreaseBox();
    void DecreaseBox();
    void RandomboxButtontClick();

  private:
    void ShowNum();
};
