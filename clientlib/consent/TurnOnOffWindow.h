// TurnOnOffWindow: guides the player to switch ad tracking on (after agreeing with it off) or off (after
// refusing) in the device settings, and closes by itself once the switch matches, polling the platform
// every 0.5 s of real time.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {
class Text;
}

namespace Zorvan::View {

class PrivacyPopup;

class TurnOnOffWindow : public Component {
  public:
    static constexpr float kPoll = 0.5f;
    static inline const std::array<std::string, 2> titleTexts = {"TURN ON", "TURN OFF"};
    static inline const std::array<std::string, 2> descriptionTexts = {
        "You can agree or disagree on our privacy policy. You can change the status anytime if you need to "
        "change it.",
        "You can agree or disagree on our privacy policy. You can change the status anytime if you need to "
        "change it."};
    static inline const std::array<std::string, 2> instructionTexts = {
        "Google Setting > Ads > Disable opt out of interest based ads",
        "Google Setting > Ads > Enable opt out of interest based ads"};

    Ref<UI::Text> title, description, instruction;
    Ref<GameObject> loading;
    Ref<PrivacyPopup> privatyPopup;
    int index = 0;

    void showTurnOnWindow();
    void showTurnOffWindow();
    void backToPreviousWindow();
    void showWindow(bool isOn);
    bool hideOnMatch();
    void hideWindow(bool hasFinished);
    void checkAdvertisingId();

  private:
    Routine Poll();
    void Open(bool isOn);
};

}  // namespace Zorvan::View
