/*
 * Plays the loading scene headless and checks its figure, its bar and the change to the target
 * scene. The fixture registers a builder that puts together Loading, its bar and text, and a
 * recorder; Loading::LoadScene then names the target and enters that scene, and the tests step
 * frames until the target is active. The loading scene has been replaced by then, so the recorder
 * copies each frame's state into the fixture, where it can still be read.
 */
#include "core/scenes/Loading.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// What the loading scene showed at the end of its last frame (after the frame's tweens).
struct Shown {
    float fill = 0.f;
    std::string figure;
    Color bar, text;
    int frames = 0;
};

// Copies the bar and the text to *out each frame and notes a shrinking bar or a malformed figure.
// Those two findings are static so that they can be read after the scene with this component has
// been replaced.
class ShownRecorder : public Component {
  public:
    Shown* out = nullptr;
    Ref<UI::Image> bar;
    Ref<UI::Text> text;
    void LateUpdate() override {
        if (!bar || !text) return;
        // This comes before *out is overwritten, while out->fill still holds the previous frame's
        // value.
        if (bar->fillAmount < out->fill) backwards = true;
        *out = {bar->fillAmount, text->text, bar->color, text->color, out->frames + 1};
        // An empty text is let through, since no figure has been shown yet.
        if (!out->figure.empty() && !IsFigure(out->figure)) badFigure = out->figure;
    }
    // Accepts one or more digits followed by a percent sign: "57%" passes, "%" and "5.7%" do not.
    static bool IsFigure(const std::string& s) {
        if (s.size() < 2 || s.back() != '%') return false;
        for (size_t i = 0; i + 1 < s.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        return true;
    }
    static inline bool backwards = false;
    static inline std::string badFigure;
};

const Color kOrigin{0.2f, 0.6f, 1.f, 1.f};
const Color kFinish{1.f, 0.8f, 0.2f, 1.f};

// Compares each channel within 1e-4, because a colour reached by a tween need not match to the
// last bit.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

class LoadingTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SceneManager::Register(Loading::kLoadingScene, 1, [this] {
            auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
            loading->originColor = kOrigin;
            loading->finishColor = kFinish;
            loading->progressBar = bar = GameObject::Create("Bar")->AddComponent<UI::Image>();
            loading->loadingText = text = GameObject::Create("Figure")->AddComponent<UI::Text>();
            // Black differs from the white that the test expects after the first frame, so Loading
            // must have set it.
            text->color = Color::black();
            // Without this reset the first frame of a repeated run would be compared with the full
            // bar of the run before and count as going backwards.
            shown = {};
            auto* recorder = GameObject::Create("Recorder")->AddComponent<ShownRecorder>();
            recorder->out = &shown;
            recorder->bar = bar;
            recorder->text = text;
        });
        SceneManager::Register("Target", 2, [] { GameObject::Create("TargetMarker"); });
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    Ref<UI::Image> bar;
    Ref<UI::Text> text;
    Shown shown;
};
}  // namespace

TEST_F(LoadingTest, FigureIsAWholeNumberRoundedToEven) {
    struct Case {
        float fill;
        const char* figure;
    };
    // 0.125 gives 12.5 and 0.375 gives 37.5; both ties go to the even neighbour, 12 and 38, where
    // rounding halves up would give 13 for the first.
    for (Case c : {Case{0.f, "0%"}, Case{0.573f, "57%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"},
                   Case{0.999f, "100%"}, Case{1.f, "100%"}}) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(Loading::Figure(c.fill), c.figure);
    }
}

// At every frame rate the bar eases to full, turns to the finish colour and counts to 111% before the target
// scene replaces the loading scene.
TEST_F(LoadingTest, BarAlwaysFinishesBeforeTheTargetIsShown) {
    for (float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f, 1.f / 240.f, 0.1f, 0.3f}) {
        SCOPED_TRACE(dt);
        // These findings are static, so each frame rate has to start with them cleared.
        ShownRecorder::backwards = false;
        ShownRecorder::badFigure.clear();
        Loading::LoadScene("Target");
        SceneManager::FlushLoads();
        EXPECT_EQ(Loading::nextScene, "Target");
        ASSERT_EQ(SceneManager::GetActiveScene().name, Loading::kLoadingScene);
        Step(dt);
        EXPECT_EQ(text->color, Color::white());
        EXPECT_EQ(bar->color, kOrigin);

        EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Target"; }, 10.f, dt));
        EXPECT_NE(GameObject::Find("TargetMarker"), nullptr);
        EXPECT_FALSE(ShownRecorder::backwards) << "the bar never goes back";
        EXPECT_EQ(ShownRecorder::badFigure, "");
        // The record is that of the last loading frame. The figure runs on past the bar: 111% at a
        // fill of 1.
        EXPECT_EQ(shown.fill, 1.f);
        EXPECT_EQ(shown.figure, "111%");
        EXPECT_TRUE(Near(shown.bar, kFinish));
        EXPECT_TRUE(Near(shown.text, kFinish));
        // Frames times dt is the time on screen. At a dt of 0.3 a single frame gives just 0.3 and
        // fails, so at least two are needed.
        EXPECT_GT(shown.frames * dt, 0.3f) << "the finish animation had its time";
    }
}

TEST_F(LoadingTest, BarEasesOverSeveralFrames) {
    Loading::LoadScene("Target");
    SceneManager::FlushLoads();
    Advance(0.2f);
    ASSERT_EQ(SceneManager::GetActiveScene().name, Loading::kLoadingScene);
    // After 0.2 seconds the bar must be well under way but not full, which rules out a bar that
    // jumps to its end.
    EXPECT_GT(bar->fillAmount, 0.3f);
    EXPECT_LT(bar->fillAmount, 1.f);
    EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Target"; }, 2.f));
}

// A scene that does not exist would keep the loading screen up for ever: the game stays where it is.
TEST_F(LoadingTest, AnUnknownTargetLeavesTheGameWhereItIs) {
    SceneManager::Register("Here", 5, [] { GameObject::Create("HereMarker"); });
    SceneManager::LoadScene("Here");
    SceneManager::FlushLoads();
    Loading::LoadScene("Nowhere");
    SceneManager::FlushLoads();
    // The extra half second gives an unwanted scene change time to show itself.
    Advance(0.5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Here");
    EXPECT_NE(GameObject::Find("HereMarker"), nullptr);
    EXPECT_TRUE(Logged("Scene not found: Nowhere"));
}
