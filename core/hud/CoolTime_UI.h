// The turn gauge of a numbered stage: CoolTime_UI (the gauge on the play HUD, one per "Main" scene),
// CoolTimeImage_UI (one segment of its picture) and CoolTimeUI_Infinity (the endless mode's empty stand-in;
// the endless mode has no gauge).
//
// The stage start (ButtonClick_UI.OnStartButtonClickEvent) cuts `coolTime` once by the base plants and,
// 1.5 s of scaled time later, starts filling. The gauge runs at the end of every frame (also at time scale
// 0): remainCoolTime falls by the scaled delta × booster passive × ice factor (Move) × FastTurnTime. When it
// reaches 0 the player's turn begins if any mounted shooter (CannonAim.shooters) is loaded:
// CoolTimeFinishEvent, isMyTurn, "MainCoolTimeFull", the my-turn panel, the MyTurn pause; otherwise the turn
// is skipped (FinishMyTurn). FinishMyTurn ends a turn: segments cleared, MyTurn released, the panel hidden,
// CoolTimeStartEvent. End of play stops the gauge and releases MyTurn; a continue refills it at once.
//
// The plants' cut never takes the turn below a tenth of its base, and a gauge authored with no time is
// drawn full rather than divided by. Units: seconds. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

class CannonAim;
class Move;
class Sprite;
class VirtualJoystickCtrl;
namespace UI {
class Image;
class Text;
}  // namespace UI

class CoolTimeImage_UI : public Component {
  public:
    Color color = Color::white();
    Ref<UI::Image> image;
    // 0: a filled segment; 1: the segment next in line.
    std::vector<std::shared_ptr<Sprite>> sprites;

    void Awake() override;
    void InitImage();
    // Filled at once with sprite `num`; 2 does nothing.
    void SetImage(int num);
    // Fills from 0 over `animTime` seconds with sprite `num`; 2 clears the segment.
    void SetImage(int num, float animTime);
    void SetFullGauage();

  private:
    void Show(int num, float fill);
};

class CoolTime_UI : public Component {
  public:
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kMinTurnTimeRatio = 0.1f;

    Ref<Move> move;
    Ref<CannonAim> aim;
    Ref<VirtualJoystickCtrl> jc;
    Ref<UI::Text> countText;
    std::vector<Ref<CoolTimeImage_UI>> coolTimeImages;
    float coolTime = 5.f;
    Ref<GameObject> myTurnPanel;
    Event<> CoolTimeFinishEvent;
    Event<> CoolTimeStartEvent;
    bool isMyTurn = false;
    bool isStop = false;
    int coolTimeNum = 0;
    float remainCoolTime = 0.f;
    bool isFirst = false;
    int previousImageNum = 0;
    int currentImageNum = 0;
    float animTime = 0.1f;

    int CooltimeImageNum() const { return static_cast<int>(coolTimeImages.size()); }
    int GetCoolTimeNum() const { return coolTimeNum; }

    void Awake() override;
    void StartCoolTime();
    // turnTime cut by every set base plant's turn bonus, linearly, never below a tenth of `coolTime`.
    float GetApplyPlantTurnTime(float turnTime) const;
    // 1 + the FastTurnTime ability's value while it is held, else 1.
    static float GetFastTurnTimeOfAbility();
    void SetGauageImage(float ratio);
    void FinishMyTurn();
    void Reset();

  private:
    Routine _StartCoolTime();
    void Tick();
    bool AnyShooterLoaded() const;
    void BeginMyTurn();
    void ClearSegments();
    CoolTimeImage_UI* Segment(int index) const;
};

class CoolTimeUI_Infinity : public Component {};
