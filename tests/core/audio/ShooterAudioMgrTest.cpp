/*
 * Checks which requests for a keyed sound are let through and when loops start their clip again,
 * by counting started clips after an exact number of frames. A single play puts a guard on its key
 * that drops repeats until it runs out in real time, while a loop starts its clip again after each
 * clip length plus interval until it is stopped. Both keep their state in the key's soundDic
 * entry. The expected counts depend on the 1/64 s step of the frame helpers.
 */
#include "core/audio/ShooterAudioMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {
// Times below are frames of 1/64 s. The guard (0.1 s) ends 7 frames after a play; the loop clip (0.25 s)
// lasts 16 frames. A call "at frame n" happens after n frames have run.
constexpr float kLoopClip = 0.25f;

class ShooterAudioMgrTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        AddKey("CollisionMissile", 0.1f);
        AddKey("Warning", kLoopClip);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step(kDt);
    }
    // Plays the key at each of the given frames (ascending), then runs to frame `until`.
    void PlayAt(const std::vector<int>& frames, int until) {
        int now = 0;
        // Each round runs only the gap since the previous call, so equal frames give several plays
        // with no time between them: {0, 0, 0, 0} makes four calls in one frame. A descending list
        // would give a negative gap, which runs nothing and breaks the timing.
        for (int f : frames) {
            RunFrames(f - now);
            now = f;
            sounds->Play("CollisionMissile", 0.5f);
        }
        RunFrames(until - now);
    }
};
}  // namespace

TEST_F(ShooterAudioMgrTest, KeyPlayedAgainWithinTheGuardIsDropped) {
    struct Case {
        const char* name;
        std::vector<int> frames;
        int sounds;
    };
    // In the steady stream the plays at 0, 8 and 16 are heard and those at 4, 12 and 20 are
    // dropped. The count of 3 also shows that a dropped call does not extend the guard: if it did,
    // calls 4 frames apart would never get past it.
    const Case cases[] = {
        {"once", {0}, 1},
        {"about 50 ms apart", {0, 3}, 1},
        {"a third about 150 ms after the first", {0, 3, 10}, 2},
        {"a burst in one frame", {0, 0, 0, 0}, 1},
        {"just inside the guard", {0, 6}, 1},
        {"just after the guard", {0, 7}, 2},
        {"a steady stream", {0, 4, 8, 12, 16, 20}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFrames(30);  // earlier guards have ended
        AudioSystem::Current().ClearPlayed();
        PlayAt(c.frames, c.frames.back() + 30);
        EXPECT_EQ(Plays("CollisionMissile"), c.sounds);
    }
}

TEST_F(ShooterAudioMgrTest, GuardRunsInRealTimeWhilePaused) {
    // Scaled time stands still at scale 0, so the play at frame 10 is heard only because the guard
    // counts real time.
    Time::SetTimeScale(0.f);
    PlayAt({0, 3, 10}, 20);
    EXPECT_EQ(Plays("CollisionMissile"), 2);
    EXPECT_FLOAT_EQ(AudioSystem::Current().played().back().volume, 0.5f);
}

TEST_F(ShooterAudioMgrTest, MissingKeyIsReportedAndPlaysNothing) {
    sounds->Play("Nope", 1.f);
    sounds->StopLoop("Nope");
    EXPECT_EQ(sounds->GetTime("Nope"), 0.f);
    // One report each from Play, StopLoop and GetTime.
    EXPECT_EQ(log().CountContaining("Not Found Audio Key : Nope"), 3u);
    EXPECT_TRUE(log().Contains("Not Found Audio Key : Nope", LogLevel::Error));
    sounds->PlayLoop("Nope", 0.f, true, 1.f);
    Run(1.f);
    EXPECT_EQ(log().CountContaining("Not Found Audio Key : Nope"), 3u) << "a missing loop ends silently";
    EXPECT_TRUE(AudioSystem::Current().played().empty());
    EXPECT_FLOAT_EQ(sounds->GetTime("Warning"), kLoopClip);
}

// Loops: each case runs a script of loop calls at given frames and counts the clip's starts up to frame 63.
TEST_F(ShooterAudioMgrTest, LoopsRepeatEveryPeriodOncePerKey) {
    enum class Op { Start, Stop, StartRealtime, StartWithInterval };
    struct Call {
        int at;
        Op op;
    };
    struct Case {
        const char* name;
        std::vector<Call> script;
        int sounds;
    };
    // The period is the clip's 16 frames, or 32 with an interval of one more clip. Restarting at
    // 10 after a stop gives the first start plus 10, 26, 42 and 58, so 5; an old routine that
    // lived on would add more.
    const Case cases[] = {
        {"one loop: 0, 16, 32, 48", {{0, Op::Start}}, 4},
        {"started twice is one loop", {{0, Op::Start}, {6, Op::Start}}, 4},
        {"stop lets the clip finish, nothing follows", {{0, Op::Start}, {6, Op::Stop}}, 1},
        // The stopped routine wakes at 16, inside the new loop: it must end rather than play along.
        {"restart within one period: 0 | 10, 26, 42, 58",
         {{0, Op::Start}, {6, Op::Stop}, {10, Op::Start}},
         5},
        {"restart after the period: 0 | 32, 48", {{0, Op::Start}, {6, Op::Stop}, {32, Op::Start}}, 3},
        {"restarts within one period: 0 | 6 | 12, 28, 44, 60",
         {{0, Op::Start}, {3, Op::Stop}, {6, Op::Start}, {9, Op::Stop}, {12, Op::Start}},
         6},
        {"interval of one clip: 0, 32", {{0, Op::StartWithInterval}}, 2},
        {"real time", {{0, Op::StartRealtime}}, 4},
    };
    // Frame 63 lies just before the start due at 64, so an unbroken loop counts 4 starts and not
    // 5.
    constexpr int kUntil = 63;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the previous loop is stopped and given 64 frames, twice
        // the longest period, to wake and end.
        sounds->StopLoop("Warning");
        RunFrames(64);  // any earlier loop has ended
        AudioSystem::Current().ClearPlayed();
        int now = 0;
        for (const Call& call : c.script) {
            RunFrames(call.at - now);
            now = call.at;
            switch (call.op) {
                case Op::Start:
                    sounds->PlayLoop("Warning", 0.f, true, 0.6f);
                    break;
                case Op::StartRealtime:
                    sounds->PlayLoop("Warning", 0.f, false, 0.6f);
                    break;
                case Op::StartWithInterval:
                    sounds->PlayLoop("Warning", kLoopClip, true, 0.6f);
                    break;
                case Op::Stop:
                    sounds->StopLoop("Warning");
                    break;
            }
        }
        RunFrames(kUntil - now);
        EXPECT_EQ(Plays("Warning"), c.sounds);
    }
}

TEST_F(ShooterAudioMgrTest, ScaledLoopWaitsForTheGameRealTimeLoopDoesNot) {
    AddKey("BlackHole", kLoopClip);
    sounds->PlayLoop("Warning", 0.f, true, 1.f);
    sounds->PlayLoop("BlackHole", 0.f, false, 1.f);
    Time::SetTimeScale(0.f);
    // The real-time loop starts at 0, 16, 32 and 48 within these 60 frames. The scaled loop's wait
    // makes no progress, so it needs a full 16 frames once the scale is back at 1.
    RunFrames(60);
    EXPECT_EQ(Plays("Warning"), 1);
    EXPECT_EQ(Plays("BlackHole"), 4);
    Time::SetTimeScale(1.f);
    RunFrames(16);
    EXPECT_EQ(Plays("Warning"), 2);
}

TEST_F(ShooterAudioMgrTest, SilencedEffectsKeepGuardAndLoopRunning) {
    root->audioMgr->SetSoundState(false, Sound::Effect);
    sounds->Play("CollisionMissile", 1.f);
    sounds->PlayLoop("Warning", 0.f, true, 1.f);
    // The flags are set although nothing was heard, so the loop's start due at frame 16 falls
    // within the 20 frames run below.
    EXPECT_TRUE(sounds->soundDic["CollisionMissile"].isPlay);
    EXPECT_TRUE(sounds->soundDic["Warning"].isLoop);
    root->audioMgr->SetSoundState(true, Sound::Effect);
    sounds->Play("CollisionMissile", 1.f);  // still inside the guard of the silent play
    RunFrames(20);
    EXPECT_EQ(Plays("CollisionMissile"), 0);
    EXPECT_EQ(Plays("Warning"), 1) << "the loop's next start is heard";
}

TEST_F(ShooterAudioMgrTest, DeactivationReleasesGuardsAndLoops) {
    sounds->Play("CollisionMissile", 1.f);
    sounds->PlayLoop("Warning", 0.f, true, 1.f);
    // A guard or loop flag left set would turn away the next call for its key, so switching the
    // object off has to clear both. No frame runs in this test: the second start comes at once
    // from the new PlayLoop.
    sounds->gameObject()->SetActive(false);
    sounds->gameObject()->SetActive(true);
    EXPECT_FALSE(sounds->soundDic["CollisionMissile"].isPlay);
    EXPECT_FALSE(sounds->soundDic["Warning"].isLoop);
    sounds->PlayLoop("Warning", 0.f, true, 1.f);
    EXPECT_EQ(Plays("Warning"), 2);
}

TEST_F(ShooterAudioMgrTest, SoundTableFileFillsTheTableAndReportsBadEntries) {
    Resources::RegisterAsset<AudioClip>("Audio/Ding", Clip("Ding", 0.5f));
    std::string dir = dataDir() + "/Sound";
    std::filesystem::create_directories(dir);
    // Ding and NoVolume are the 2 entries added, the latter with a default volume of 1. Unknown
    // names an unregistered clip, Loud has a rejected volume of 3 and Bare is no object, so each
    // is reported by entry and member.
    std::ofstream(dir + "/Table.json") << R"({
        "Ding": {"Clip": "Ding", "Volume": 0.7},
        "NoVolume": {"Clip": "Ding"},
        "Unknown": {"Clip": "NoSuchClip"},
        "Loud": {"Clip": "Ding", "Volume": 3},
        "Bare": 5
    })";
    std::string oldRoot = Resources::dataRoot();
    // The data root is global state, so the old one is kept and put back as soon as the load is
    // done.
    Resources::SetDataRoot(dataDir());
    int added = sounds->LoadSoundTable("Sound/Table");
    Resources::SetDataRoot(oldRoot);

    EXPECT_EQ(added, 2);
    EXPECT_FLOAT_EQ(sounds->GetDefaultVolume("Ding"), 0.7f);
    EXPECT_FLOAT_EQ(sounds->GetDefaultVolume("NoVolume"), 1.f);
    EXPECT_FLOAT_EQ(sounds->GetTime("Ding"), 0.5f);
    EXPECT_FALSE(sounds->soundDic.contains("Unknown"));
    EXPECT_TRUE(log().Contains("Sound/Table: Unknown.Clip", LogLevel::Error));
    EXPECT_TRUE(log().Contains("Sound/Table: Loud.Volume", LogLevel::Error));
    EXPECT_TRUE(log().Contains("Sound/Table: Bare.Clip", LogLevel::Error));

    EXPECT_EQ(sounds->LoadSoundTable("Sound/Missing"), 0);
    EXPECT_TRUE(log().Contains("Sound table Sound/Missing: not found", LogLevel::Error));
}
