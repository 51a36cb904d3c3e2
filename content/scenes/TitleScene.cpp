// "Title": the title screen, reached by the in-game Back button; its start button enters "Main" through the
// loading scene.
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/scenes/StartButton.h"
#include "core/scenes/TitileScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct TitleLook {
    Color background = Palette::Space;
    Color title = Palette::Gold;
    Placement titleText{.position = {0.f, 360.f}, .size = {1000.f, 200.f}};
    int titleSize = 120;
    Placement startButton{.position = {0.f, -520.f}, .size = {480.f, 180.f}};
};
const TitleLook kTitleLook{};
}  // namespace

// The canvas has to exist before any of the visible pieces, since the title text and the start
// button are both parented to its transform.
void BuildTitle() {
    SceneKit::MakeCamera(kTitleLook.background);
    UI::Canvas* canvas = SceneKit::MakeCanvas();
    SceneKit::MakeText("Title", canvas->transform(), kTitleLook.titleText, "PLANETKEEP", kTitleLook.titleSize,
                       kTitleLook.title);

    // The plate is drawn at 240 by 90, half of the 480 by 180 placement on both axes, so scaling
    // it up keeps its proportions. Change the two together.
    UI::Image* face =
        SceneKit::MakeImage("StartButton", canvas->transform(), kTitleLook.startButton, Color::white(),
                            SceneKit::SpriteOf(PanelArt::Button(240, 90, Palette::Orange, "START")));
    auto* start = face->gameObject()->AddComponent<StartButton>();
    face->gameObject()->AddComponent<UI::Button>()->onClick.Add([start] { start->StartButtonClicked(); },
                                                                start);
    // The clip is assigned once AddComponent has returned, so code that TitileScene runs while it
    // is being added does not see it yet.
    GameObject::Create("TitileScene")->AddComponent<TitileScene>()->titleBgmClip =
        Resources::LoadAsset<AudioClip>("Audio/TitleBgm");
}

}  // namespace Scenes
