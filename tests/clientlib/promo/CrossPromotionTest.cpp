/*
 * Takes a cross promotion through its life and checks its state, its callbacks and the tracking
 * requests that reach the server. A show is asked for, a reply brings the data, the images are
 * reported as loaded, and only then may the controller show; a tap or a close follows. The fixture
 * builds the session in a scene called "Lobby", and the tests play the part of the views by
 * reporting image loads themselves. Exposures and clicks are counted from the request paths.
 */
#include "clientlib/promo/CrossPromotion.h"

#include <gtest/gtest.h>

#include "clientlib/promo/ButtonEventBinder.h"
#include "clientlib/promo/CrossPromotionUIEventHandler.h"
#include "clientlib/promo/Interstitial.h"
#include "clientlib/promo/SceneChecker.h"
#include "clientlib/promo/TargetFrameControl.h"
#include "clientlib/promo/TestCaller.h"
#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/tracking/InHouseTracker.h"
#include "clientlib/view/Hider.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::CrossPromotion;
using Status = CrossPromotion::Status;

class CrossPromotionTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        store().SetString(Zorvan::UUIDLoader::PREF_UUID, "u-1");
        // Answers every request with an empty JSON object, so tracking calls get a valid reply and
        // can be counted by path.
        server.Handle([](const Request&) { return Response{.body = "{}"}; });
        SceneManager::Register("Lobby", 1, [] {});
        SceneManager::Register("Play", 2, [] {});
        // The scene matters to the tests, since a queued show belongs to the scene that was
        // current when it was asked for.
        Load("Lobby");
        BuildSession();
        auto* handlerGo = controller->gameObject();
        handler = handlerGo->AddComponent<Zorvan::CrossPromotionUIEventHandler>();
        handler->crossPromotion = controller;
        handler->clickTracker = handlerGo->AddComponent<Zorvan::Event::ClickTracker>();
        controller->onStateChange.Add([this](Status s) { states.push_back(s); });
        // Counted apart from the state, because HIDE alone does not prove a close: failed images
        // also end in HIDE, with closes still 0.
        controller->onClose.Add([this] { ++closes; });
        // The image variant that draws the promotion; like the controller it outlives scene loads.
        variant = MakeWith<Zorvan::View::Hider>("TypeImage");
        // Without this, loading "Play" would destroy the variant, and the later show in that scene
        // would have nothing to draw it.
        DontDestroyOnLoad(variant->gameObject());
        Step();
    }
    void TearDown() override {
        // Frame rate and time scale are global, so a value left behind would reach the tests that
        // run next.
        Application::SetTargetFrameRate(0);
        Time::SetTimeScale(1.f);
        ClientLibFixture::TearDown();
    }
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        SceneManager::FlushLoads();
        Step();
    }
    // An access reply with a promotion of `images` images arrives.
    void Reply(int images, const std::string& storeUrl = "https://store.example/app?id=9") {
        // Made an array explicitly, so that zero images give an empty list and not a JSON null.
        nlohmann::json urls = nlohmann::json::array();
        for (int i = 0; i < images; ++i) urls.push_back("https://cdn.example/p" + std::to_string(i) + ".png");
        // The data must be in place before the controller is told, as the notice itself carries
        // only a success flag.
        Zorvan::PromotionData::setData(
            {{"cp", {{"gameId", 9}, {"type", "image"}, {"resourceUrls", urls}, {"storeUrl", storeUrl}}}});
        controller->onPromotionDataLoad(true);
    }
    // The views report their images.
    void ImagesLoaded(int n, bool ok = true) {
        for (int i = 0; i < n; ++i) controller->textureLifeCycle->onEachTextureLoad(ok);
    }
    int Sent(const std::string& kind) {
        // Lets pending tracking requests reach the server before they are counted. The kind is
        // matched with a slash on both sides, so "e" does not match a letter inside a longer
        // segment.
        Settle();
        int n = 0;
        for (const auto& p : Paths())
            if (p.find("/" + kind + "/") != std::string::npos) ++n;
        return n;
    }
    Zorvan::CrossPromotionUIEventHandler* handler = nullptr;
    Zorvan::View::Hider* variant = nullptr;
    std::vector<Status> states;
    int closes = 0;
};

TEST_F(CrossPromotionTest, ACycleLoadsShowsInTheAskingSceneTracksTheTapAndHides) {
    CrossPromotion::addShowAdsToQueue();
    Reply(1);
    EXPECT_EQ(controller->state, Status::INIT);
    ImagesLoaded(1);
    EXPECT_EQ(controller->state, Status::SHOW);
    EXPECT_EQ(Sent("e"), 1);

    handler->onImageTypeClick();
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://store.example/app?id=9"});
    EXPECT_EQ(Sent("c"), 1);
    EXPECT_EQ(controller->state, Status::SHOW);  // stays open

    handler->onHide();
    EXPECT_EQ(controller->state, Status::HIDE);
    EXPECT_EQ(closes, 1);

    // The session restarts (the consent window closed again): a closed promotion stays closed.
    Reply(1);
    // The first show used up the queued request and none has been added since. The images load,
    // but the state stops at LOAD_SUCCESS and the exposure count stays at 1.
    ImagesLoaded(1);
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
    EXPECT_EQ(Sent("e"), 1);
}

TEST_F(CrossPromotionTest, BoundButtonsOpenTheStoreForTheirKindAndClose) {
    auto button = [this](auto* binder) {
        // The binder's type is deduced, so "template" is needed for the compiler to read the
        // member call as a template.
        binder->gameObject()->template AddComponent<UI::Button>();
        return binder->gameObject()->template GetComponent<UI::Button>();
    };
    GameObject* picture = MakeObject("Picture");
    // The objects stay inactive while they are put together, so that a binder starts only once its
    // Button and its type are set. The type given to the slide binder below depends on this order.
    picture->SetActive(false);
    auto* check = picture->AddComponent<Zorvan::Event::CheckButtonEventBinder>();
    UI::Button* pictureButton = button(check);
    GameObject* slideGo = MakeObject("SlidePicture");
    slideGo->SetActive(false);
    auto* slideCheck = slideGo->AddComponent<Zorvan::Event::CheckButtonEventBinder>();
    slideCheck->type = Zorvan::PromotionType::VIDEO;  // a kind without a store action binds nothing
    UI::Button* otherButton = button(slideCheck);
    GameObject* closeGo = MakeObject("Close");
    closeGo->SetActive(false);
    UI::Button* closeButton = button(closeGo->AddComponent<Zorvan::Event::XButtonEventBinder>());
    for (GameObject* go : {picture, slideGo, closeGo}) go->SetActive(true);
    Step();

    CrossPromotion::addShowAdsToQueue();
    Reply(1);
    ImagesLoaded(1);
    otherButton->onClick.Raise();
    EXPECT_TRUE(device->openedUrls.empty());
    pictureButton->onClick.Raise();
    EXPECT_EQ(device->openedUrls.size(), 1u);
    closeButton->onClick.Raise();
    EXPECT_EQ(controller->state, Status::HIDE);
    EXPECT_EQ(closes, 1);
}

TEST_F(CrossPromotionTest, AShowAskedForInOneSceneIsNotShownInAnother) {
    CrossPromotion::addShowAdsToQueue();
    Reply(1);
    // The show was asked for in "Lobby", so images finishing here must not trigger it. The loaded
    // promotion is kept, which is why showAds can show it later without a new reply.
    Load("Play");
    ImagesLoaded(1);
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
    EXPECT_EQ(Sent("e"), 0);
    CrossPromotion::showAds(false);  // asked for here now: shows at once
    EXPECT_EQ(controller->state, Status::SHOW);
}

TEST_F(CrossPromotionTest, WithoutAVariantToDrawItNothingShowsAndNoExposureIsSent) {
    CrossPromotion::addShowAdsToQueue();
    variant->gameObject()->SetActive(false);  // put away (the session failed earlier, say)
    Reply(1);
    ImagesLoaded(1);
    // An attempt without a usable variant does not consume the data. After the inactive variant
    // and the one of the wrong kind, the same reply still shows, and its exposure is the only one
    // sent.
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
    variant->gameObject()->SetActive(true);
    variant->type = Zorvan::PromotionType::SLIDE;  // a variant of the other kind draws nothing
    CrossPromotion::showAds(false);
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
    EXPECT_EQ(Sent("e"), 0);
    variant->type = Zorvan::PromotionType::IMAGE;
    CrossPromotion::showAds(false);
    EXPECT_EQ(controller->state, Status::SHOW);
    EXPECT_EQ(Sent("e"), 1);
}

TEST_F(CrossPromotionTest, FailedImagesReportOnceAndNeverShow) {
    int fails = 0;
    controller->onLoadData.Add([&fails](bool ok) { fails += ok ? 0 : 1; });
    CrossPromotion::addShowAdsToQueue();
    Reply(3);
    // Two failures and a late success for three images: the first failure settles the result, so
    // one report is made and the success cannot revive the promotion. No close is raised because
    // nothing was open.
    ImagesLoaded(1, false);
    ImagesLoaded(1, false);
    ImagesLoaded(1);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(controller->state, Status::HIDE);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Sent("e"), 0);
}

TEST_F(CrossPromotionTest, AnImagePromotionWaitsForItsOneImageAndOneWithoutAnAddressIsRefused) {
    CrossPromotion::addShowAdsToQueue();
    // Three addresses, but the type is "image", so a single loaded image is enough to show.
    Reply(3);
    ImagesLoaded(1);
    EXPECT_EQ(controller->state, Status::SHOW);
    controller->hide();

    int loads = 0;
    controller->onLoadData.Add([&loads](bool ok) { loads += ok ? 1 : 0; });
    CrossPromotion::addShowAdsToQueue();
    Reply(0);
    // A reply without addresses still counts as loaded, but the controller does not go on to wait
    // for images, and the queued show does not happen.
    EXPECT_EQ(controller->state, Status::LOAD_SUCCESS);
    EXPECT_EQ(loads, 1) << "the reply's other listeners still hear of it";
    EXPECT_EQ(Sent("e"), 1);
}

TEST_F(CrossPromotionTest, OnlyHttpsStoreAddressesAreOpened) {
    // An https prefix alone is not enough: the address containing "$(", ")" and a space is refused
    // too, as is the empty one.
    for (const char* url : {"http://store.example/a", "file:///etc/passwd", "market://details?id=x",
                            "https://a.example/$(reboot) x", ""}) {
        SCOPED_TRACE(url);
        CrossPromotion::showAds(false);
        Reply(1, url);
        ImagesLoaded(1);
        // Makes sure the tap lands on an open promotion, so that the address is the only reason
        // nothing opens.
        ASSERT_EQ(controller->state, Status::SHOW);
        handler->onImageTypeClick();
        controller->hide();
    }
    EXPECT_TRUE(device->openedUrls.empty());
    // A tap that opens nothing is not tracked as a click.
    EXPECT_EQ(Sent("c"), 0);
}

TEST_F(CrossPromotionTest, TheFrameRateComesBackTwoRealSecondsAfterAClose) {
    // Set before the frame control exists, so 30 is the rate it finds, replaces with 60 and must
    // later bring back.
    Application::SetTargetFrameRate(30);
    auto* frames = MakeWith<Zorvan::TargetFrameControl>("TargetFrameControl");
    frames->crossPromotion = controller;
    Step();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // Stops scaled time, so a countdown that used it would never end. The two advances add up to
    // 1.5 and then 2.2 real seconds, on either side of the two second mark.
    Time::SetTimeScale(0.f);
    controller->hide();
    Advance(1.5f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Advance(0.7f);
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(CrossPromotionTest, InterstitialPacingFollowsTheIntervalOnRealTime) {
    Zorvan::Interstitial* pacing = controller->interstitial;
    ASSERT_NE(pacing, nullptr);
    // A new session has to wait out the interval before its first interstitial, just as it must
    // after one is reported.
    EXPECT_FALSE(CrossPromotion::isInterstitialShowable());
    Advance(111.f, 1.f);
    EXPECT_TRUE(CrossPromotion::isInterstitialShowable());
    CrossPromotion::reportShowInterstitial();
    EXPECT_FALSE(CrossPromotion::isInterstitialShowable());
    // Zero removes the wait even right after a report, while -1 turns interstitials off. Lower
    // values are stored as -1.
    pacing->setInterval(0);
    EXPECT_TRUE(CrossPromotion::isInterstitialShowable());
    pacing->setInterval(-1);
    EXPECT_FALSE(CrossPromotion::isInterstitialShowable());
    pacing->setInterval(-5);
    EXPECT_EQ(pacing->Interval(), -1);
}

TEST_F(CrossPromotionTest, TheDeveloperCallerQueuesTheShowInItsScene) {
    MakeWith<TestCaller>("TestCaller");
    // The caller asks for the show during this frame, so it has to run before the reply arrives.
    Step();
    Reply(1);
    ImagesLoaded(1);
    EXPECT_EQ(controller->state, Status::SHOW);
}

// Uses no fixture, so no controller has been built here. The static calls must cope with that and
// return instead of dereferencing null.
TEST(CrossPromotionWithoutController, InterstitialsAreNotShowableAndShowsAreRefused) {
    Log::Capture capture;
    EXPECT_FALSE(CrossPromotion::isInterstitialShowable());
    CrossPromotion::addShowAdsToQueue();
    CrossPromotion::showAds(false);
    EXPECT_EQ(CrossPromotion::getCompany(), Zorvan::Company::Zorvan);
}

}  // namespace
