/*
 * Keeps the number of unopened boxes and mirrors it in the counter's text, visibility and
 * animation. Boxes add to it through the static Instance, which they can reach even while the
 * counter is hidden. A tap opens the prize panel and takes one away.
 */
#include "lobby/gembox/RandomboxButton_UI.h"

#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void RandomboxButton_UI::Awake() {
    Instance = this;
    if (auto* button = GetComponent<UI::Button>())
        Listen(button->onClick, [this] { RandomboxButtontClick(); });
    gameObject()->SetActive(false);
}

void RandomboxButton_UI::ShowNum() {
    if (numText) numText->text = std::to_string(boxNum);
}

void RandomboxButton_UI::IncreaseBox() {
    ++boxNum;
    ShooterAudioMgr::Instance()->Play("GetRandombox", 1.f);
    Transform* t = transform();
    // Ends a scale animation still running from the last pickup, so two do not fight over the
    // scale. The killed one may have stopped halfway, which is why both branches set the scale
    // outright before animating.
    Tween::Kill(t);
    if (boxNum == 1) {
        gameObject()->SetActive(true);
        t->SetLocalScale({0.f, 0.f, 1.f});
        DOScale(t, {1.f, 1.f, 1.f}, 0.5f)->SetEase(Ease::OutBack)->SetUpdate(true);
    } else {
        t->SetLocalScale({1.f, 1.f, 1.f});
        DOPunchScale(t, {1.f / 8.f, 1.f / 8.f, 0.f}, 0.3f, 1, 1.f)->SetUpdate(true);
    }
    ShowNum();
}

void RandomboxButton_UI::DecreaseBox() {
    if (boxNum <= 0) return;
    --boxNum;
    ShowNum();
    if (boxNum == 0) gameObject()->SetActive(false);
}

void RandomboxButton_UI::RandomboxButtontClick() {
    if (boxNum <= 0) return;
    if (randomboxPanel) randomboxPanel->SetActive(true);
    DecreaseBox();
}
