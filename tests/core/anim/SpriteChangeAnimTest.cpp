/*
 * Plays groups of sprites on a renderer or UI image and checks which sprite shows on which frame.
 * Playing a group shows its first sprite at once, then advances by the interval; a one-shot group
 * waits at the end and calls back, while a loop starts over. A new play, a deactivation or a
 * disabled component ends the running animation, and its callback is dropped. The helpers record
 * the shown sprite frame by frame, so that whole timelines can be compared.
 */
#include "core/anim/SpriteChangeAnim.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {
constexpr float kDt = 1.f / 64.f;  // intervals below are whole numbers of these frames

class SpriteChangeAnimTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Four separate sprites, told apart by pointer, so identical textures do not matter.
        for (int i = 0; i < 4; ++i) sprites.push_back(Sprite::Create(Texture::Create(1, 1)));
    }
    std::vector<std::shared_ptr<Sprite>> Frames(int n) const {
        return {sprites.begin(), sprites.begin() + n};
    }
    // An animator on an object with a sprite renderer, authored inactive and then activated.
    SpriteChangeAnim* MakeAnim(std::vector<SpriteGroup> groups, bool playOnAwake = false) {
        // The groups and playOnAwake have to be in place before activation, because that is when
        // an automatic play starts. The fixture's renderer is replaced on each call, so Shown()
        // follows the newest animator.
        GameObject* go = MakeObject("Anim");
        go->SetActive(false);
        renderer = go->AddComponent<SpriteRenderer>();
        auto* anim = go->AddComponent<SpriteChangeAnim>();
        anim->spriteGroups = std::move(groups);
        anim->playOnAwake = playOnAwake;
        go->SetActive(true);
        return anim;
    }
    // Index of the sprite shown, -1 for none or another.
    int Shown() const {
        // Compares shared pointers, and since no entry of the list is null, an empty renderer
        // gives -1.
        for (size_t i = 0; i < sprites.size(); ++i)
            if (renderer->sprite == sprites[i]) return static_cast<int>(i);
        return -1;
    }
    // The sprite shown after each of `frames` frames.
    std::vector<int> Record(int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            Step(kDt);
            out.push_back(Shown());
        }
        return out;
    }
    // Runs of equal entries: {sprite, frames}.
    static std::vector<std::pair<int, int>> Runs(const std::vector<int>& shown) {
        std::vector<std::pair<int, int>> runs;
        // The last run may be cut off by the end of the recording, so the loop test chooses its
        // frame counts to stop exactly at the end of a run.
        for (int s : shown) {
            if (!runs.empty() && runs.back().first == s)
                ++runs.back().second;
            else
                runs.push_back({s, 1});
        }
        return runs;
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    SpriteRenderer* renderer = nullptr;
};
}  // namespace

TEST_F(SpriteChangeAnimTest, OneShotShowsEachFrameThenCallsBackAfterTheWait) {
    // 4 sprites × 0.1 s + 0.2 s, at 60 frames per second.
    auto* anim = MakeAnim({{.loop = false, .intervalTime = 0.1f, .waitTime = 0.2f, .sprites = Frames(4)}});
    float calledAt = -1.f;
    float start = Time::time();
    anim->Play(0, [&] { calledAt = Time::time() - start; });
    EXPECT_EQ(Shown(), 0) << "the first frame shows within the call";
    // Sprite 3 is due at 0.3 s, so it shows at 0.35 s, while the callback waits until 4 * 0.1 +
    // 0.2 = 0.6 s.
    Advance(0.35f);
    EXPECT_EQ(Shown(), 3);
    EXPECT_LT(calledAt, 0.f);
    Advance(0.5f);
    // The callback comes on the first frame at or after 0.6 s: up to one frame late, but not early
    // beyond rounding.
    EXPECT_NEAR(calledAt, 0.6f, kFrame + 1e-4f);
    EXPECT_GE(calledAt, 0.6f - 1e-4f);
    EXPECT_EQ(Shown(), 3) << "the last sprite stays";
}

TEST_F(SpriteChangeAnimTest, FrameTimesDoNotDriftOverALongAnimation) {
    std::vector<std::shared_ptr<Sprite>> many;
    for (int i = 0; i < 30; ++i) many.push_back(sprites[i % 4]);
    auto* anim = MakeAnim({{.loop = false, .intervalTime = 0.1f, .waitTime = 0.f, .sprites = many}});
    float calledAt = -1.f;
    float start = Time::time();
    anim->Play(0, [&] { calledAt = Time::time() - start; });
    Advance(4.f);
    // 30 intervals of 0.1 s make 3 s. If each interval were rounded up by one frame, the callback
    // would come 30 frames, or half a second, late.
    EXPECT_NEAR(calledAt, 3.f, kFrame + 1e-4f);
}

TEST_F(SpriteChangeAnimTest, ReplayDropsTheFirstCallback) {
    auto* anim = MakeAnim(
        {{.intervalTime = 0.125f, .sprites = Frames(2)}, {.intervalTime = 0.125f, .sprites = Frames(1)}});
    int first = 0, second = 0;
    anim->Play(0, [&] { ++first; });
    // The first group needs 2 * 0.125 = 0.25 s to finish, so it is interrupted half way with its
    // callback still pending.
    Advance(0.125f, kDt);
    anim->Play(1, [&] { ++second; });
    EXPECT_EQ(anim->CurrentAnimNumber(), 1);
    Advance(1.f, kDt);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SpriteChangeAnimTest, DeactivationDropsTheCallbackAndPlayOnAwakeReplaysFromTheStart) {
    auto* anim = MakeAnim({{.intervalTime = 0.125f, .sprites = Frames(3)}}, true);
    EXPECT_EQ(Shown(), 0) << "activation played group 0";
    int calls = 0;
    anim->Play(0, [&] { ++calls; });
    // Two intervals have passed and sprite 2 shows, but its own interval is not over, so the
    // callback is still open when the object goes inactive.
    Advance(0.25f, kDt);
    EXPECT_EQ(Shown(), 2);
    anim->gameObject()->SetActive(false);
    Advance(1.f, kDt);
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), 0);
    Advance(1.f, kDt);
    EXPECT_EQ(calls, 0) << "playOnAwake plays without a callback";
}

TEST_F(SpriteChangeAnimTest, PausedAnimatorFreezesUnlessItIgnoresTheTimeScale) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "scaled time");
        auto* anim = MakeAnim({{.intervalTime = 0.125f, .sprites = Frames(3)}});
        // Set before Play, so the whole animation runs on the chosen clock.
        anim->isNotAffectedByTimescale = realTime;
        Time::SetTimeScale(0.f);
        anim->Play(0);
        // 0.3 s holds two intervals of 0.125 s. Real time therefore reaches sprite 2, and scaled
        // time stays on sprite 0.
        Advance(0.3f, kDt);
        EXPECT_EQ(Shown(), realTime ? 2 : 0);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(SpriteChangeAnimTest, LoopHoldsItsOpeningFrameEveryCycleButTheVeryFirst) {
    // Interval 8 frames, wait 16 frames.
    auto* anim = MakeAnim({{.loop = true, .intervalTime = 0.125f, .waitTime = 0.25f, .sprites = Frames(3)}});
    anim->Play(0);
    // Play already shows sprite 0 before a frame runs, so this reading is the first entry and the
    // recordings below ask for one frame less.
    std::vector<int> shown{Shown()};
    for (int s : Record(8 * 3 + 24 + 8 * 2 + 24 - 1)) shown.push_back(s);
    using R = std::vector<std::pair<int, int>>;
    // The opening sprite normally stays for interval plus wait, 8 + 16 = 24 frames, while the
    // others stay for 8. The very first cycle skips the wait and gives it only 8.
    EXPECT_EQ(Runs(shown), (R{{0, 8}, {1, 8}, {2, 8}, {0, 24}, {1, 8}, {2, 8}, {0, 24}}));

    // Reused (deactivated and played again): the first frame is held at once.
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    // The animator remembers that it has played before, even across a deactivation, so this
    // opening sprite gets its 24 frames straight away.
    anim->Play(0);
    shown = {Shown()};
    for (int s : Record(24 + 8 - 1)) shown.push_back(s);
    EXPECT_EQ(Runs(shown), (R{{0, 24}, {1, 8}}));
}

TEST_F(SpriteChangeAnimTest, SpeedRatesScaleEveryGroup) {
    struct Case {
        float rate;
        float interval, wait;
    };
    // The rate is a percentage taken off the time: 0.1 * (1 - 50 / 100) = 0.05. A negative rate
    // slows down, so -100 doubles the times, and 0 leaves them unchanged.
    for (Case c : {Case{50.f, 0.05f, 0.1f}, Case{-100.f, 0.2f, 0.4f}, Case{0.f, 0.1f, 0.2f}}) {
        SCOPED_TRACE(c.rate);
        auto* anim =
            MakeAnim({{.intervalTime = 0.1f, .waitTime = 0.2f}, {.intervalTime = 0.1f, .waitTime = 0.2f}});
        anim->SetSpeedRate(c.rate);
        for (const SpriteGroup& g : anim->spriteGroups) {
            EXPECT_FLOAT_EQ(g.intervalTime, c.interval);
            EXPECT_FLOAT_EQ(g.waitTime, c.wait);
        }
    }
    auto* anim = MakeAnim({{.intervalTime = 0.1f, .waitTime = 0.2f}});
    // This call touches the wait alone: 0.2 becomes 0.1 and the interval keeps its value.
    anim->SetWaitTimeRate(50.f);
    EXPECT_FLOAT_EQ(anim->spriteGroups[0].intervalTime, 0.1f);
    EXPECT_FLOAT_EQ(anim->spriteGroups[0].waitTime, 0.1f);
}

TEST_F(SpriteChangeAnimTest, GroupsWithoutSpritesAndBadIndices) {
    auto* anim = MakeAnim(
        {{.loop = false, .intervalTime = 0.1f, .waitTime = 0.25f}, {.loop = true, .intervalTime = 0.1f}});
    // A one-shot group without sprites completes after its wait alone.
    int calls = 0;
    // The wait of 0.25 s is walked in two halves, so the callback is seen to be absent at 0.125 s
    // and present at 0.25 s.
    anim->Play(0, [&] { ++calls; });
    Advance(0.125f, kDt);
    EXPECT_EQ(calls, 0);
    Advance(0.125f, kDt);
    EXPECT_EQ(calls, 1);

    // A looping group without sprites and an index out of range: logged, nothing shown, no callback.
    for (int bad : {1, 2, -1}) {
        SCOPED_TRACE(bad);
        anim->Play(bad, [&] { ++calls; });
        Advance(0.5f, kDt);
        // The count stays at the 1 left by the one-shot group above. The requested number is still
        // recorded, even when there is nothing to play.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(renderer->sprite, nullptr);
        EXPECT_EQ(anim->CurrentAnimNumber(), bad);
    }
    EXPECT_TRUE(Logged("looping group 1 has no sprites"));
    EXPECT_TRUE(Logged("no sprite group 2"));
    EXPECT_TRUE(Logged("no sprite group -1"));

    // Group 0 exists but is empty and group 5 does not exist; either way the renderer keeps what
    // it had.
    anim->SetSprite(0, 0);
    anim->SetSprite(5, 0);
    EXPECT_EQ(renderer->sprite, nullptr);
    EXPECT_TRUE(Logged("group 0 has no sprite 0"));
}

TEST_F(SpriteChangeAnimTest, PlayOnAnInactiveObjectNeverCallsBack) {
    auto* anim = MakeAnim(
        {{.intervalTime = 0.125f, .sprites = Frames(2)}, {.intervalTime = 0.125f, .sprites = Frames(2)}});
    anim->gameObject()->SetActive(false);
    int calls = 0;
    // On an inactive object the number is stored, but no sprite is set and the request is not kept
    // for later. Activation does not resume it, so the callback is lost.
    anim->Play(1, [&] { ++calls; });
    EXPECT_EQ(anim->CurrentAnimNumber(), 1);
    EXPECT_EQ(renderer->sprite, nullptr);
    anim->gameObject()->SetActive(true);
    Advance(1.f, kDt);
    EXPECT_EQ(calls, 0);
}

TEST_F(SpriteChangeAnimTest, UiImageIsPreferredOverTheSpriteRenderer) {
    GameObject* go = MakeObject("Both");
    go->SetActive(false);
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* image = go->AddComponent<UI::Image>();
    auto* anim = go->AddComponent<SpriteChangeAnim>();
    go->SetActive(true);
    // With both targets on one object the image takes the sprite and the renderer is left
    // untouched.
    anim->SetSprite(sprites[2]);
    EXPECT_EQ(image->sprite, sprites[2]);
    EXPECT_EQ(sr->sprite, nullptr);
}

TEST_F(SpriteChangeAnimTest, DisableToInitDeactivatesTheObject) {
    auto* anim = MakeAnim({{.loop = true, .intervalTime = 0.125f, .sprites = Frames(2)}});
    anim->disableToInit = true;
    anim->Play(0);
    // With disableToInit set, disabling just the component also switches off its whole object, so
    // both have to be turned on again below.
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->gameObject()->activeSelf());
    anim->SetEnabled(true);
    anim->gameObject()->SetActive(true);
    Advance(0.125f, kDt);  // a running loop would show its second frame now
    EXPECT_EQ(Shown(), 0) << "the loop stopped when the component was disabled";
}
