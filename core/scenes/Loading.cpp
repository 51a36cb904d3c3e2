/*
 * Carries a scene change across an intermediate scene. The static LoadScene stores the target's
 * name and switches; the component in the new scene then reads that name, loads the target in the
 * background and eases the bar after its progress. The routine itself releases the finished scene
 * once the closing animation is over.
 */
#include "core/scenes/Loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void Loading::LoadScene(const std::string& sceneName) {
    // The loading screen would wait for ever for a scene that cannot come: stay where the game is.
    if (!SceneManager::Exists(sceneName)) {
        Log::Error("Scene not found: " + sceneName + "; staying in " + SceneManager::GetActiveScene().name);
        return;
    }
    // Set before the switch, because LoadRoutine reads it in the next scene.
    nextScene = sceneName;
    SceneManager::LoadScene(kLoadingScene);
}

std::string Loading::Figure(float fill) {
    // For example 0.574 gives "57%", and an exact 12.5 gives "12%".
    return std::to_string(static_cast<int>(std::nearbyint(fill * 100.f))) + "%";
}

void Loading::Start() {
    if (loadingText) loadingText->color = Color::white();
    if (progressBar) {
        progressBar->fillAmount = 0.f;
        progressBar->color = originColor;
    }
    StartRoutine(LoadRoutine());
}

void Loading::Show(float fill) {
    if (loadingText) loadingText->text = Figure(fill);
    if (progressBar) progressBar->fillAmount = fill;
}

Routine Loading::LoadRoutine() {
    co_await NextFrame();
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(nextScene);
    // Keeps the loaded scene waiting until the closing animation has played.
    op->allowSceneActivation = false;
    float timer = 0.f;
    float fill = 0.f;
    while (!op->isDone) {
        co_await NextFrame();
        timer += Time::deltaTime();
        float p = op->progress;
        if (p < kHeldProgress) {
            // With fill 0, p 0.5 and timer 0.1 the bar moves to 0.05. The cap of 1 keeps it from
            // overshooting p.
            fill += (p - fill) * std::min(timer, 1.f);
            Show(fill);
            // Restarting the timer makes the next jump in progress begin slowly again.
            if (fill >= p - kFullTolerance) timer = 0.f;
            continue;
        }
        fill += (1.f - fill) * std::min(timer, 1.f);
        // Exact equality with 1 may never come: the easing only approaches it.
        if (fill < 1.f - kFullTolerance) {
            Show(fill);
            continue;
        }
        fill = 1.f;
        Show(fill);
        if (progressBar) UI::DOColor(progressBar.get(), finishColor, kAnimTime);
        if (loadingText) {
            UI::Text* text = loadingText;
            UI::DOColor(text, finishColor, kAnimTime);
            Tween::Count(text, 100, kFinishFigure, kAnimTime,
                         [text](int v) { text->text = std::to_string(v) + "%"; });
        }
        // As long as the tweens above, so they can play out before the scene is replaced.
        co_await WaitForSeconds(kAnimTime);
        op->allowSceneActivation = true;
        co_return;
    }
}
