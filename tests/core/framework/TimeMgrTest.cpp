/*
 * Checks how pause keys control game time: Pause holds a key, Play releases it, and time runs
 * again once the last held key is released. The main test replays short scripts of operations on
 * one TimeMgr and compares the time scale, the held keys and IsPause(). The others cover the key
 * queries, the debug listing and scaled time standing still during a pause.
 */
#include "core/framework/TimeMgr.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
class TimeMgrTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mgr = MakeWith<TimeMgr>("TimeMgr");
    }
    TimeMgr* mgr = nullptr;
};

// One step of a script. Pause and Play use key, Scale uses scale, and Force uses neither, so the
// tables leave the rest at its default.
struct Op {
    enum Kind { Pause, Play, Force, Scale } kind;
    PauseKey key = PauseKey::PausePanelOpen;
    float scale = 0.f;
};
Op PauseOp(PauseKey k) {
    return {Op::Pause, k};
}
Op PlayOp(PauseKey k) {
    return {Op::Play, k};
}
}  // namespace

TEST_F(TimeMgrTest, PauseStack) {
    using K = PauseKey;
    struct Case {
        const char* name;
        std::vector<Op> ops;
        float scale;
        std::vector<PauseKey> held;
    };
    // In the second case MyTurn is released while SelectAbility is still held, so the scale stays
    // 0. The fourth sets the scale to 0 with no key held: a Play that restored time whenever the
    // list is empty would wrongly give 1.
    const Case cases[] = {
        {"a key is held once", {PauseOp(K::MyTurn), PauseOp(K::MyTurn), PlayOp(K::MyTurn)}, 1.f, {}},
        {"time waits for the last key",
         {PauseOp(K::MyTurn), PauseOp(K::SelectAbility), PlayOp(K::MyTurn)},
         0.f,
         {K::SelectAbility}},
        {"the last key lets time run",
         {PauseOp(K::MyTurn), PauseOp(K::SelectAbility), PlayOp(K::MyTurn), PlayOp(K::SelectAbility)},
         1.f,
         {}},
        {"releasing an unrequested key changes nothing", {{Op::Scale, {}, 0.f}, PlayOp(K::GemBox)}, 0.f, {}},
        {"releasing an unrequested key keeps the others",
         {PauseOp(K::PausePanelOpen), PlayOp(K::GemBox)},
         0.f,
         {K::PausePanelOpen}},
        {"force play clears everything",
         {PauseOp(K::PausePanelOpen), PauseOp(K::MyTurn), PauseOp(K::GemBox), {Op::Force}},
         1.f,
         {}},
        {"set time scale bypasses the keys", {PauseOp(K::MyTurn), {Op::Scale, {}, 0.5f}}, 0.5f, {K::MyTurn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so keys and scale left by the previous case are cleared
        // first.
        mgr->ForcePlay();
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Pause:
                    mgr->Pause(op.key);
                    break;
                case Op::Play:
                    mgr->Play(op.key);
                    break;
                case Op::Force:
                    mgr->ForcePlay();
                    break;
                case Op::Scale:
                    mgr->SetTimeScale(op.scale);
                    break;
            }
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        EXPECT_EQ(mgr->pauseRequest, c.held);
        // IsPause() follows the keys and not the scale: it is false at scale 0 with no key held,
        // and true at 0.5 with MyTurn held.
        EXPECT_EQ(mgr->IsPause(), !c.held.empty());
    }
}

TEST_F(TimeMgrTest, KeyQueriesAndDebugListing) {
    mgr->Pause(PauseKey::SelectAbility);
    mgr->Pause(PauseKey::PausePanelOpen);
    EXPECT_TRUE(mgr->IsKeyInRequestList(PauseKey::PausePanelOpen));
    EXPECT_FALSE(mgr->IsKeyInRequestList(PauseKey::MyTurn));

    // Capturing starts after the two pauses, so only the listing is counted. It prints one key a
    // line, in the order of the requests.
    Log::Capture capture;
    mgr->PauseStackDebug();
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "SelectAbility");
    EXPECT_EQ(capture.lines()[1].text, "PausePanelOpen");
}

TEST_F(TimeMgrTest, PausedWorldStopsScaledTime) {
    mgr->Pause(PauseKey::MyTurn);
    float before = Time::time();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Time::time(), before);
    mgr->Play(PauseKey::MyTurn);
    Advance(0.5f);
    EXPECT_GT(Time::time(), before + 0.4f);
}
