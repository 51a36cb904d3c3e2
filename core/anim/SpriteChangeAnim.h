// SpriteChangeAnim: the flip-book animator. It steps through the sprites of one SpriteGroup on the UI image
// of its object (preferred) or else on its sprite renderer, once or in a loop.
//
// - Play(num, onComplete): stops the running animation (which then never calls back), makes onComplete
//   the only completion callback and plays group num; its first frame shows within the call. A one-shot
//   group shows each sprite for intervalTime, holds the last one waitTime more and then calls back (total
//   sprites × intervalTime + waitTime). A looping group repeats until Play is called again or the component
//   is disabled; every cycle but the very first one of this component holds its first sprite waitTime more.
// - Waits run in real time when isNotAffectedByTimescale (the animation goes on during pauses), else in
//   scaled time. Frame times are measured from the start of the playback, so a long animation does not
//   drift; a frame whose time has already come takes no frame of its own.
// - A group index outside spriteGroups, or a looping group without sprites, is the caller's error: logged,
//   nothing further is shown and nothing calls back. A one-shot group without sprites calls back after its
//   waitTime alone.
// - Play on an inactive object records the group and the callback but shows nothing and never calls back:
//   set CurrentAnimNumber and rely on playOnAwake instead, which plays that group on every activation.
// - Disabling the component (deactivating its object included) stops the animation; with disableToInit
//   the whole object is then deactivated too.
// - SetSpeedRate(rate) / SetWaitTimeRate(rate): every group's intervalTime and waitTime (or waitTime alone)
//   become value × (1 − rate / 100), for good.
// Units: seconds; rates in hundredths. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class Sprite;
class SpriteRenderer;
namespace UI {
class Image;
}

struct SpriteGroup {
    bool loop = false;
    float intervalTime = 0.1f;
    float waitTime = 0.f;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class SpriteChangeAnim : public Component {
  public:
    bool disableToInit = false;
    bool isNotAffectedByTimescale = false;
    int currentAnimNumber = 0;
    Event<> onCompleteEvent;
    bool playOnAwake = false;
    std::vector<SpriteGroup> spriteGroups;
    Ref<UI::Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    bool isFirstLoop = true;

    void Play(int num, std::function<void()> onComplete = {});
    // A one-off effect: the object shown, group num played, the object hidden again at its end.
    void PlayShown(int num);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetSprite(int animationNum, int spriteNum);
    int CurrentAnimNumber() const { return currentAnimNumber; }
    void SetCurrentAnimNumber(int num) { currentAnimNumber = num; }
    void SetSpeedRate(float rate);
    void SetWaitTimeRate(float rate);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine FrameRoutine(int num);
    // The animation's clock (real or scaled seconds) and a wait until it reaches `deadline`.
    double Now() const;
    Routine WaitTill(double deadline) const;
    bool ValidGroup(int num) const;
};
