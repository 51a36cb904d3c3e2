// A sound fixture with a screen canvas and a scripted pointer, for the UI components that answer clicks.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/SoundFixture.h"
#include "tests/support/UiClick.h"

class UiFixture : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        canvas = UI::Canvas::Create();
    }
    // A raycast-target image of `size` canvas units at `position` from the centre of `parent` (the canvas
    // when null), built inactive so that components added next wake together.
    GameObject* MakeUi(const std::string& name, Vector2 position, Vector2 size,
                       GameObject* parent = nullptr) {
        GameObject* go = MakeObject(name, parent ? parent : canvas->gameObject());
        go->SetActive(false);
        auto* rect = go->AddComponent<UI::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        go->AddComponent<UI::Image>();
        return go;
    }
    void Click(GameObject* go) { ClickUi(*engine, go); }
    UI::Canvas* canvas = nullptr;
};
