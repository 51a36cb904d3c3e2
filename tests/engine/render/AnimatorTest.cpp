#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HeadlessFixture.h"

namespace {
class AnimatorTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        anim = MakeWith<Animator>("Notice");
        anim->Bind("Noti", [this] { played.push_back("Noti"); });
        anim->Bind("Active", [this](bool on) { played.push_back(on ? "Active+" : "Active-"); });
    }
    Animator* anim = nullptr;
    std::vector<std::string> played;
};
}  // namespace

TEST_F(AnimatorTest, TriggerPlaysAtOnceOnlyWhileLive) {
    anim->SetTrigger("Noti");
    anim->SetTrigger("Noti");
    EXPECT_EQ(played, (std::vector<std::string>{"Noti", "Noti"}));

    // Nothing is playing a deactivated object or a disabled animator: the trigger is dropped, not kept.
    played.clear();
    anim->gameObject()->SetActive(false);
    anim->SetTrigger("Noti");
    anim->gameObject()->SetActive(true);
    anim->SetEnabled(false);
    anim->SetTrigger("Noti");
    anim->SetEnabled(true);
    Step();
    EXPECT_TRUE(played.empty());
}

TEST_F(AnimatorTest, BoolPlaysItsChangesAndCatchesUpOnActivation) {
    EXPECT_FALSE(anim->GetBool("Active"));
    anim->SetBool("Active", false);  // no change from the start value
    anim->SetBool("Active", true);
    anim->SetBool("Active", true);
    EXPECT_TRUE(anim->GetBool("Active"));
    EXPECT_EQ(played, (std::vector<std::string>{"Active+"}));

    // Changed while inactive: stored at once, played when it is live again, and only the latest value.
    played.clear();
    anim->gameObject()->SetActive(false);
    anim->SetBool("Active", false);
    EXPECT_FALSE(anim->GetBool("Active"));
    EXPECT_TRUE(played.empty());
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(played, (std::vector<std::string>{"Active-"}));

    // Flipped and flipped back while inactive: the motion already shows the value, nothing replays.
    played.clear();
    anim->gameObject()->SetActive(false);
    anim->SetBool("Active", true);
    anim->SetBool("Active", false);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(played.empty());
}

TEST_F(AnimatorTest, UnknownOrMismatchedNamesAreIgnoredWithOneWarningEach) {
    anim->SetTrigger("Missing");
    anim->SetTrigger("Missing");
    anim->SetBool("Missing", true);  // the same name: already reported
    EXPECT_FALSE(anim->GetBool("Missing"));
    anim->SetBool("Noti", true);  // a trigger is not a bool
    EXPECT_FALSE(anim->GetBool("Noti"));
    anim->SetTrigger("Active");  // nor a bool a trigger

    EXPECT_TRUE(played.empty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 3u);
    EXPECT_EQ(log().CountContaining("\"Missing\""), 1u);
    EXPECT_EQ(log().CountContaining("\"Noti\""), 1u);
    EXPECT_EQ(log().CountContaining("\"Active\""), 1u);
}

TEST_F(AnimatorTest, CallbackMayRebindItselfAndSetOtherParameters) {
    // A one-shot notice that swaps in its idle motion and lights the bool while it plays.
    anim->Bind("Noti", [this] {
        anim->Bind("Noti", [this] { played.push_back("idle"); });
        anim->SetBool("Active", true);
        played.push_back("first");
    });
    anim->SetTrigger("Noti");
    anim->SetTrigger("Noti");
    EXPECT_EQ(played, (std::vector<std::string>{"Active+", "first", "idle"}));

    // Rebinding a bool keeps its value.
    anim->Bind("Active", [this](bool on) { played.push_back(on ? "new+" : "new-"); });
    EXPECT_TRUE(anim->GetBool("Active"));
    anim->SetBool("Active", false);
    EXPECT_EQ(played.back(), "new-");
}
