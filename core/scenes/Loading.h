// Loading: the loading scene's bar and figure, through which "Main" is always entered.
//
// Loading::LoadScene(name) keeps `name` in nextScene (it survives the switch) and loads "LoadingScene"
// directly. There, on Start: the text turns white, the bar empties and takes originColor; one frame later
// the target loads in the background with activation held back. Every frame the fill a eases toward the
// load's progress p (0 to 0.9 while held): a += (p − a) × min(timer, 1), timer counting scaled seconds and
// restarting whenever the bar has caught up; from p = 0.9 on it eases toward 1 instead. The figure shows
// a × 100 rounded to a whole number (ties to even) followed by "%". Once the bar is full (within
// kFullTolerance, then set to exactly 1) bar and text turn to finishColor over 0.3 s, the figure counts
// 100 → 111 over 0.3 s, and after 0.3 s the loaded scene is let in; it replaces the loading scene.
//
// Scaled time: the callers reset the time scale before they load (TimeMgr::ForcePlay).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AsyncOperation;
namespace UI {
class Image;
class Text;
}  // namespace UI

class Loading : public Component {
  public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr float kAnimTime = 0.3f;
    static constexpr float kHeldProgress = 0.9f;
    static constexpr float kFullTolerance = 1e-3f;
    static constexpr int kFinishFigure = 111;

    static inline std::string nextScene;

    Color originColor = Color::white();
    Color finishColor = Color::white();
    Ref<UI::Image> progressBar;
    Ref<UI::Text> loadingText;

    static void LoadScene(const std::string& sceneName);
    // "57%": a fill of 0..1 as the figure shows it.
    static std::string Figure(float fill);

    void Start() override;

  private:
    Routine LoadRoutine();
    void Show(float fill);
};
