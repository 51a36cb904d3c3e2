// A tap on a shop button: a disabled one shakes (also with the game paused) and says "Error", an enabled
// one clicks and stays put.
#include "lobby/shop/ShopButtonClick.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {

class ShopButtonClickTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Both keys are registered for each test, since each one counts the sound it expects and
        // also the one that must stay silent.
        for (const char* key : {"Click", "Error"}) AddKey(key, 0.05f);
        GameObject* go = MakeObject("GoldTile");
        button = go->AddComponent<UI::Button>();
        feedback = go->AddComponent<ShopButtonClick>();
        feedback->button = button;
        go->transform()->SetLocalPosition({40.f, 20.f, 0.f});
    }
    void TearDown() override {
        // The time scale is static and the paused test sets it to 0, so it goes back to 1 before
        // the base fixture is torn down.
        Time::SetTimeScale(1.f);
        SoundFixture::TearDown();
    }
    Vector3 Position() const { return button->transform()->localPosition(); }

    UI::Button* button = nullptr;
    ShopButtonClick* feedback = nullptr;
    UI::PointerEventData tap;
};

TEST_F(ShopButtonClickTest, DisabledButtonShakesOnUnscaledTimeAndSaysError) {
    button->interactable = false;
    Time::SetTimeScale(0.f);  // a paused game
    const Vector3 start = Position();
    feedback->OnPointerClick(tap);
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_EQ(Plays("Click"), 0);
    // At 0.2 s the shake is still under way; the next 0.6 s take it to 0.8 s, when the position
    // must equal the start exactly, with no drift left over.
    Advance(0.2f);
    EXPECT_NE(Position(), start) << "the shake runs while paused";
    Advance(0.6f);
    EXPECT_EQ(Position(), start) << "and ends where it began";
}

TEST_F(ShopButtonClickTest, EnabledButtonClicksWithoutShaking) {
    const Vector3 start = Position();
    feedback->OnPointerClick(tap);
    // The same 0.2 s at which a disabled button is seen off its place, so a shake would show here.
    Advance(0.2f);
    EXPECT_EQ(Plays("Click"), 1);
    EXPECT_EQ(Plays("Error"), 0);
    EXPECT_EQ(Position(), start);
}

}  // namespace
