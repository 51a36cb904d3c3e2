/*
 * Plays groups of sprites as timed frames on an image or sprite renderer. Each playback is one
 * routine: starting another stops the previous one and replaces its completion callback. The
 * routine adds each hold to a running deadline and waits until the chosen clock reaches it, so one
 * late wake-up does not push back later frames. Speed changes alter the stored groups and
 * therefore reach only playbacks started afterwards, because a running one works on its own copy.
 */
#include "core/anim/SpriteChangeAnim.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void SpriteChangeAnim::Awake() {
    image = GetComponent<UI::Image>();
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void SpriteChangeAnim::OnEnable() {
    if (playOnAwake) Play(currentAnimNumber);
}

void SpriteChangeAnim::OnDisable() {
    StopAllRoutines();
    if (disableToInit) gameObject()->SetActive(false);
}

void SpriteChangeAnim::Play(int num, std::function<void()> onComplete) {
    currentAnimNumber = num;
    StopAllRoutines();
    // This drops every listener on the event, including those added to it directly rather than
    // through Play.
    onCompleteEvent.Clear();
    if (onComplete) onCompleteEvent.Add(std::move(onComplete));
    StartRoutine(FrameRoutine(num));
}

void SpriteChangeAnim::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (image)
        image->sprite = std::move(sprite);
    else if (spriteRenderer)
        spriteRenderer->sprite = std::move(sprite);
}

// Shows a single sprite without stopping a running animation, whose next frame will replace it.
void SpriteChangeAnim::SetSprite(int animationNum, int spriteNum) {
    if (!ValidGroup(animationNum)) return;
    const auto& sprites = spriteGroups[animationNum].sprites;
    if (spriteNum < 0 || spriteNum >= static_cast<int>(sprites.size())) {
        Log::Warning("SpriteChangeAnim on " + gameObject()->name + ": group " + std::to_string(animationNum) +
                     " has no sprite " + std::to_string(spriteNum));
        return;
    }
    SetSprite(sprites[spriteNum]);
}

void SpriteChangeAnim::SetSpeedRate(float rate) {
    // A rate of 20 gives the factor 0.8, and calls compound: an interval of 0.1 becomes 0.08, then
    // 0.064.
    float factor = 1.f - rate / 100.f;
    for (auto& g : spriteGroups) {
        g.intervalTime *= factor;
        g.waitTime *= factor;
    }
}

void SpriteChangeAnim::SetWaitTimeRate(float rate) {
    for (auto& g : spriteGroups) g.waitTime *= 1.f - rate / 100.f;
}

bool SpriteChangeAnim::ValidGroup(int num) const {
    if (num >= 0 && num < static_cast<int>(spriteGroups.size())) return true;
    // A component with no groups at all is refused without a log entry.
    if (!spriteGroups.empty())
        Log::Warning("SpriteChangeAnim on " + gameObject()->name + ": no sprite group " +
                     std::to_string(num));
    return false;
}

double SpriteChangeAnim::Now() const {
    const Clock& clock = Engine::Current().clock();
    return isNotAffectedByTimescale ? clock.realtime : clock.time;
}

Routine SpriteChangeAnim::WaitTill(double deadline) const {
    if (Now() >= deadline) co_return;
    co_await WaitUntil([this, deadline] { return Now() >= deadline; });
}

// Frame times are kept as deadlines from the start of the playback, so that an animation does not drift
// by a part of a frame at every sprite. The group is copied: a routine must not hold a reference into
// spriteGroups across its waits.
Routine SpriteChangeAnim::FrameRoutine(int num) {
    if (!ValidGroup(num)) co_return;
    const SpriteGroup group = spriteGroups[num];
    double deadline = Now();
    if (!group.loop) {
        for (const auto& sprite : group.sprites) {
            SetSprite(sprite);
            // With three sprites, an interval of 0.1 and a waitTime of 0.5, the deadlines fall
            // 0.1, 0.2 and 0.3 s after the start, and completion at 0.8 s.
            co_await WaitTill(deadline += group.intervalTime);
        }
        co_await WaitTill(deadline += group.waitTime);
        onCompleteEvent.Raise();
        co_return;
    }
    if (group.sprites.empty()) {
        Log::Warning("SpriteChangeAnim on " + gameObject()->name + ": looping group " + std::to_string(num) +
                     " has no sprites");
        co_return;
    }
    for (size_t counter = 0;; ++counter) {
        size_t index = counter % group.sprites.size();
        SetSprite(group.sprites[index]);
        // The flag belongs to the component and is cleared after the first completed wait of a
        // loop, so a later Play adds waitTime to its first sprite too.
        if (index == 0 && !isFirstLoop) deadline += group.waitTime;
        deadline += group.intervalTime;
        if (deadline > Now())
            co_await WaitTill(deadline);
        else
            co_await NextFrame();  // a cycle that takes no time still takes a frame, or it would never yield
        isFirstLoop = false;
    }
}

void SpriteChangeAnim::PlayShown(int num) {
    // Activation comes first because Play shows nothing on an inactive object; if it triggers
    // playOnAwake, the Play below replaces that animation.
    gameObject()->SetActive(true);
    // The callback holds a Ref so that it can test whether the object still exists when the
    // animation ends.
    Ref<GameObject> object = gameObject();
    Play(num, [object] {
        if (object) object->SetActive(false);
    });
}
