// SceneChecker: remembers in which scene a promotion was asked for, so that it shows only there.
#pragma once

#include "engine/core/Component.h"

namespace Zorvan {

class SceneChecker : public Component {
  public:
    int levelOfCallShow = -1;
    int currentLevel = -2;

    void saveCalledShowScene() { levelOfCallShow = currentLevel; }
    // Whether a show was asked for in the scene now loaded.
    bool isShowableScene() const { return levelOfCallShow != -1 && levelOfCallShow == currentLevel; }
    void clearCalledShowScene() { levelOfCallShow = -1; }

    void Awake() override;
};

}  // namespace Zorvan
