// Roulette: the bonus wheel of the stage result panel, with RouletItem (one sector), GoldAndDiamond (a
// sector's kind) and RouletteExitPanel (the tap that closes the wheel).
//
// A sector is either a gold multiplier (Gold, label "x" + value) or a number of diamonds (Diamond, label
// the value). The sectors are designer data (data/Stages/ResultRoulette.json, LoadSectors): a list of
// {"kind": "Gold" | "Diamond", "value": number}; a sector below 1 (a multiplier that would take gold
// away, or no diamond at all) or of an unknown kind is left out with an error line.
//
// SelectItems(), called once the wheel's object is active: plays "SpinRoulette", picks a sector uniformly
// and returns it at once, while the board turns by four full turns plus the sector's angle
// (360 / count x index) plus 5 degrees over 4 s (out-quad, board and pointer shaking) and back by 5
// degrees over 1 s. 5 s after the start a white flash fades out over 1 s, "SelectSlotItem" plays and the
// exit panel becomes tappable; a tap on it then deactivates the wheel's object (`exitPanel.panel`).
// With no sectors it logs and returns null. Scaled time; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

enum class GoldAndDiamond { Gold = 0, Diamond = 1 };

struct RouletteSector {
    GoldAndDiamond kind = GoldAndDiamond::Gold;
    float value = 1.f;
};

class RouletItem : public Component {
  public:
    Ref<GameObject> gold;
    Ref<GameObject> diamond;
    Ref<UI::Image> image;
    Ref<UI::Text> text;
    GoldAndDiamond goldAndDiamond = GoldAndDiamond::Gold;
    float value = 1.f;

    void Awake() override;
    // "x2" for a gold sector, "5" for a diamond one.
    std::string Label() const;
};

class RouletteExitPanel : public Component, public UI::IPointerClickHandler {
  public:
    Ref<GameObject> panel;
    bool interactible = false;

    void OnEnable() override;
    void OnPointerClick(UI::PointerEventData& e) override;
};

class Roulette : public Component {
  public:
    static constexpr int kTurns = 4;
    static constexpr float kSpinTime = 4.f;
    static constexpr float kStopTime = 5.f;

    Ref<UI::Image> effect;
    Ref<Transform> indicator;
    Ref<Transform> board;
    Ref<UI::Image> whitePanel;
    Ref<RouletteExitPanel> exitPanel;
    std::vector<Ref<RouletItem>> rouletteItems;

    RouletItem* SelectItems();
    void StartRoulette(float angle);

    static std::vector<RouletteSector> LoadSectors(std::string_view resource = "Stages/ResultRoulette");
    static std::vector<RouletteSector> ParseSectors(std::string_view text, std::string_view resource);

  private:
    Routine Flash();
};

// A number as the game prints it: "2", "1.5", "30".
std::string FormatNumber(float value);
