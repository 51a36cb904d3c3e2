// The start of the game from a fresh data folder: boot, the first-run scene, the loading scene, "Main"; and a
// second launch on the same data folder, which goes through the loading scene straight to "Main".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/scenes/Scenes.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/GameMgr.h"
#include "core/scenes/Loading.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/content/ContentFixture.h"

namespace {
// What the loading scene shows at the end of each of its frames (after the frame's tweens).
struct LoadingFrame {
    float fill = 0.f;
    std::string figure;
    Color bar;
};

class LoadingProbe : public Component {
  public:
    std::vector<LoadingFrame>* frames = nullptr;
    void LateUpdate() override {
        auto* loading = GameObject::FindObjectOfType<Loading>();
        if (loading && loading->progressBar && loading->loadingText)
            frames->push_back(
                {loading->progressBar->fillAmount, loading->loadingText->text, loading->progressBar->color});
    }
};

class BootScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Watch();
    }
    // Notes every scene load and puts a probe into each loading scene.
    void Watch() {
        loaded_ = SceneManager::sceneLoaded().Add([this](const Scene& s) {
            scenes.push_back(s.name);
            if (s.name == Scenes::kLoading)
                GameObject::Create("Probe")->AddComponent<LoadingProbe>()->frames = &loadingFrames;
        });
    }
    void Launch() {
        scenes.clear();
        loadingFrames.clear();
        SceneManager::LoadScene(SceneManager::NameOfBuildIndex(0));
        SceneManager::FlushLoads();
    }
    bool StepUntilScene(const std::string& name, float seconds) {
        return StepUntil([&] { return SceneManager::GetActiveScene().name == name; }, seconds);
    }

    // Distinct colours of a frame, and how many pixels are `c` (within a step of rounding).
    static std::set<uint32_t> Colours(const Image& img) {
        std::set<uint32_t> out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                Color32 p = img.GetPixel(x, y);
                out.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
            }
        return out;
    }
    static int CountNear(const Image& img, Color32 c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                Color32 p = img.GetPixel(x, y);
                n += (std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2) ? 1
                                                                                                        : 0;
            }
        return n;
    }
    Image Shoot(const std::string& file) {
        Image frame = engine->System<RenderSystem>().CaptureFrame();
        std::string error;
        EXPECT_TRUE(frame.SavePng(dataDir() + "/" + file, &error)) << error;
        return frame;
    }
    // Steps through the loading scene to "Main", taking a picture when the bar is part-way.
    void LoadThroughToMain(Image* midway) {
        ASSERT_EQ(Active(), Scenes::kLoading);
        bool shot = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                auto* loading = GameObject::FindObjectOfType<Loading>();
                if (midway && !shot && loading && loading->progressBar &&
                    loading->progressBar->fillAmount > 0.3f && loading->progressBar->fillAmount < 0.8f) {
                    *midway = Shoot("loading-midway.png");
                    shot = true;
                }
                return Active() == Scenes::kMain;
            },
            5.f));
        if (midway) {
            EXPECT_TRUE(shot) << "the bar was seen part-way";
        }
    }

    std::vector<std::string> scenes;
    std::vector<LoadingFrame> loadingFrames;

  private:
    ScopedConnection loaded_;
};
}  // namespace

TEST_F(BootScenarioTest, FirstLaunchPlaysTheIntroThenLoadsMainAndTheSecondGoesStraightToMain) {
    ASSERT_EQ(SceneManager::NameOfBuildIndex(0), Scenes::kBoot);
    Launch();
    EXPECT_EQ(Active(), Scenes::kBoot);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Time::timeScale(), 1.f);
    Ref<GameMgr> root = GameMgr::Instance();
    ASSERT_TRUE(root && root->audioMgr && root->vibrationMgr && root->saveMgr);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameMgr>().size(), 1u);

    // 1.2 s of boot, then "Intro" directly.
    Advance(1.15f);
    EXPECT_EQ(Active(), Scenes::kBoot);
    ASSERT_TRUE(StepUntilScene(Scenes::kIntro, 0.2f));
    EXPECT_EQ(scenes, (std::vector<std::string>{Scenes::kBoot, Scenes::kIntro}));
    EXPECT_EQ(GameMgr::Instance(), root) << "the root survives the load";

    // The cutscene (its script is IntroScenarioTest's) stores the flag and enters "Main" through the
    // loading scene.
    ASSERT_TRUE(StepUntilScene(Scenes::kLoading, 15.f));
    EXPECT_TRUE(SecurePrefs::Default().GetBool("IntroFinish", false));
    Image midway;
    LoadThroughToMain(&midway);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{Scenes::kBoot, Scenes::kIntro, Scenes::kLoading, Scenes::kMain}));

    // The bar eased to 1 without going back; the figure was always a whole number and ended on 111%.
    ASSERT_FALSE(loadingFrames.empty());
    for (size_t i = 1; i < loadingFrames.size(); ++i)
        ASSERT_GE(loadingFrames[i].fill, loadingFrames[i - 1].fill);
    EXPECT_GT(loadingFrames.size(), 10u) << "the bar eased over several frames";
    EXPECT_EQ(loadingFrames.back().fill, 1.f);
    EXPECT_EQ(loadingFrames.back().figure, "111%");
    for (const LoadingFrame& f : loadingFrames) EXPECT_EQ(f.figure.find('.'), std::string::npos) << f.figure;

    // "Main" plays its music through the persistent root.
    EXPECT_EQ(GameMgr::Instance(), root);
    EXPECT_EQ(root->audioMgr->backgroundAudioSource->clip->name(), "MainBgm");
    EXPECT_TRUE(root->audioMgr->backgroundAudioSource->isPlaying());
    EXPECT_EQ(GameObject::FindObjectsOfType<GameMgr>().size(), 1u);
    ASSERT_NE(ShooterAudioMgr::Instance(), nullptr);
    EXPECT_FALSE(ShooterAudioMgr::Instance()->soundDic.empty());
    Advance(0.5f);
    Image main = Shoot("main.png");

    // Pictures: the loading scene mid-way shows its bar and figure over the backdrop; "Main" its own scene.
    ASSERT_FALSE(midway.empty());
    EXPECT_GT(Colours(midway).size(), 8u) << "bar, frame, text and backdrop";
    EXPECT_GT(CountNear(midway, Palette::Space), midway.width() * midway.height() / 2) << "the backdrop";
    ASSERT_FALSE(main.empty());
    EXPECT_GT(Colours(main).size(), 1u) << "not blank";
    EXPECT_LT(CountNear(main, Palette::Space), main.width() * main.height() / 10)
        << "the loading scene's backdrop is gone";
    EXPECT_EQ(ErrorCount(), 0u);

    // Second launch: a new engine on the same data folder, as a new process would be.
    engine.reset();
    SettingsStore::Reset();
    engine = std::make_unique<Engine>();
    Launch();
    Advance(1.15f);
    EXPECT_EQ(Active(), Scenes::kBoot);
    ASSERT_TRUE(StepUntilScene(Scenes::kLoading, 0.2f));
    LoadThroughToMain(nullptr);
    EXPECT_EQ(scenes, (std::vector<std::string>{Scenes::kBoot, Scenes::kLoading, Scenes::kMain}));
    EXPECT_EQ(loadingFrames.back().figure, "111%");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(BootScenarioTest, EveryBuildSceneBuildsAndTheDemoSceneIsEmpty) {
    const std::vector<std::string> order{Scenes::kBoot,  Scenes::kIntro, Scenes::kLoading,
                                         Scenes::kTitle, Scenes::kMain,  Scenes::kDemo};
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        EXPECT_EQ(SceneManager::NameOfBuildIndex(i), order[i]);
    Loading::nextScene = Scenes::kDemo;
    for (const std::string& name : order) {
        SCOPED_TRACE(name);
        SceneManager::LoadScene(name);
        SceneManager::FlushLoads();
        EXPECT_EQ(Active(), name);
        Advance(0.1f);
    }
    SceneManager::LoadScene(Scenes::kDemo);
    SceneManager::FlushLoads();
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    EXPECT_EQ(ErrorCount(), 0u);
}
