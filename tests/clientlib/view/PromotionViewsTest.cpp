/*
 * Builds the image variant of a promotion out of real views and tweens and follows it from load
 * through show and hide. A reply puts the promotion data in place and tells the controller, the
 * image view fetches its picture from the local server, and the shared texture counter lets the
 * controller move on to SHOW. Views start invisible and deaf to taps, and take taps only while
 * shown. The other tests cover views that remove themselves and the placement for each screen
 * orientation.
 */
#include "clientlib/view/PromotionViews.h"

#include <gtest/gtest.h>

#include "clientlib/image/TextureLoader.h"
#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/tween/ColorTweens.h"
#include "clientlib/tween/ScaleTween.h"
#include "clientlib/view/CanvasScaler.h"
#include "clientlib/view/Hider.h"
#include "clientlib/view/ViewLifeCycle.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::CrossPromotion;
using Zorvan::PromotionType;
using namespace Zorvan::View;
using Status = CrossPromotion::Status;

// The image variant as the game's template lays it out, with short tweens: a backdrop, the picture and a
// button on it whose view draws with the picture's button plate.
class PromotionViewsTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        // Only /p0.png exists. Every other path fails with 404, so a test that names a second
        // address would get stuck if that one were waited for.
        server.Handle([](const Request& r) {
            if (r.path == "/p0.png")
                return Response{.body = PngBody({0, 200, 0, 255}), .contentType = "image/png"};
            return Response{.status = 404};
        });
        SceneManager::Register("Lobby", 1, [] {});
        SceneManager::LoadScene("Lobby");
        SceneManager::FlushLoads();
        BuildSession();
        // The controller and the tests share this counter, which lets a test report a finished
        // texture by hand.
        counter = controller->textureLifeCycle = MakeWith<Zorvan::TextureLifeCycle>("TextureLifeCycle");
        lifeCycle = MakeWith<ViewLifeCycle>("ViewLifeCycle");
        lifeCycle->crossPromotion = controller;

        GameObject* canvas = UI::Canvas::Create("PromotionCanvas")->gameObject();
        // The whole tree is built under an inactive canvas, so that tweens, sizes and the
        // controller are assigned before any view wakes; activating the canvas then wakes them
        // together.
        canvas->SetActive(false);
        variant = Rect("TypeImage", canvas);
        auto* hider = variant->AddComponent<Hider>();
        hider->crossPromotion = controller;
        GameObject* dim = Rect("Background", variant);
        dim->AddComponent<UI::Image>();
        background = dim->AddComponent<BackgroundView>();
        background->tweener = Fade(dim, {0, 0, 0, 0.5f});
        GameObject* picture = Rect("Image", variant);
        picture->AddComponent<UI::RawImage>();
        picture->AddComponent<Zorvan::Http::TextureLoader>();
        image = picture->AddComponent<ImageView>();
        image->showScaleTweener = Scale(picture);
        image->showColorTweener = Fade(picture, Color::white());
        // The two orientations get different sizes, and only the horizontal one gets a position,
        // so a mix-up shows in the numbers.
        image->verticalInitSize = {1000, 1500};
        image->horizontalInitSize = {600, 900};
        image->horizontalInitPos = {30, 0};
        GameObject* plate = Rect("Close", picture);
        plate->AddComponent<UI::Image>();
        GameObject* buttonGo = Rect("View", plate);
        button = buttonGo->AddComponent<ButtonView>();
        button->showScaleTweener = Scale(plate);
        button->verticalInitSize = button->horizontalInitSize = {50, 50};
        canvas->SetActive(true);
        Step();
    }
    void TearDown() override {
        // The landscape test changes the engine's target size, so it is put back to portrait
        // before the base class tears down.
        engine->System<RenderSystem>().SetTargetSize(540, 960);
        ClientLibFixture::TearDown();
    }
    static GameObject* Rect(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<UI::RectTransform>();
        return go;
    }
    static Zorvan::Tween::ScaleTween* Scale(GameObject* go) {
        auto* t = go->AddComponent<Zorvan::Tween::ScaleTween>();
        // Starts at half size, so reaching scale 1 proves that the tween ran.
        t->fromScale = {0.5f, 0.5f, 1.f};
        t->duration = 0.2f;
        return t;
    }
    static Zorvan::Tween::ColorTween* Fade(GameObject* go, Color to) {
        auto* t = go->AddComponent<Zorvan::Tween::ColorTween>();
        // Same colour at both ends with only the alpha rising from 0, so a fade never shifts the
        // hue.
        t->fromColor = {to.r, to.g, to.b, 0.f};
        t->toColor = to;
        t->duration = 0.2f;
        return t;
    }
    void Reply(const char* type, std::vector<std::string> paths) {
        nlohmann::json urls = nlohmann::json::array();
        for (const auto& p : paths) urls.push_back(server.base() + p);
        Zorvan::PromotionData::setData({{"cp",
                                         {{"gameId", 9},
                                          {"type", type},
                                          {"resourceUrls", urls},
                                          {"storeUrl", "https://store.example/9"}}}});
        // Comes after the data is set: the message carries only success or failure, and the views
        // judge by the type in the stored data.
        controller->onPromotionDataLoad(true);
    }
    // Finds the graphic on the view's own object. The button view's object has none, which is why
    // tests ask for its render instead.
    UI::Graphic* Drawn(Component* view) { return view->GetComponent<UI::Graphic>(); }
    void ExpectRemoved(bool loadFails);

    Zorvan::TextureLifeCycle* counter = nullptr;
    ViewLifeCycle* lifeCycle = nullptr;
    GameObject* variant = nullptr;
    BackgroundView* background = nullptr;
    ImageView* image = nullptr;
    ButtonView* button = nullptr;
};

TEST_F(PromotionViewsTest, AnImagePromotionLoadsItsPictureShowsItAndPutsTheVariantAwayAfterItsClose) {
    // Nothing has been loaded or queued yet, so this is the state in which the variant lies over
    // the lobby.
    EXPECT_EQ(Drawn(image)->color.a, 0.f) << "invisible until shown";
    EXPECT_FALSE(Drawn(image)->raycastTarget) << "and no tap is taken over the lobby";
    EXPECT_FALSE(Drawn(background)->raycastTarget);
    EXPECT_FALSE(button->render->raycastTarget);

    CrossPromotion::addShowAdsToQueue();
    Reply("image", {"/p0.png", "/p1.png"});  // only the first address is shown, and waited for
    // The picture comes over a real local connection, so this waits for the state and not for a
    // fixed number of frames.
    ASSERT_TRUE(Pump([&] { return controller->state == Status::SHOW; }));
    // Well past the 0.2 s of the show tweens, so the values below are final ones.
    Advance(0.5f);
    auto* raw = image->GetComponent<UI::RawImage>();
    ASSERT_TRUE(raw->texture);
    EXPECT_EQ(raw->texture->GetPixel(0, 0), (Color32{0, 200, 0, 255}));
    EXPECT_EQ(raw->color.a, 1.f);
    EXPECT_TRUE(raw->raycastTarget);
    EXPECT_NEAR(Drawn(background)->color.a, 0.5f, 1e-4f) << "the backdrop dims in";
    EXPECT_TRUE(Drawn(background)->raycastTarget);
    EXPECT_TRUE(button->render->raycastTarget);
    EXPECT_EQ(image->transform()->localScale().x, 1.f);

    controller->hide();
    EXPECT_FALSE(raw->raycastTarget) << "taps stop at once";
    EXPECT_FALSE(Drawn(background)->raycastTarget);
    // Halfway through the 0.2 s closing tween; the variant may go only once that has ended, which
    // the further 0.3 s covers.
    Advance(0.1f);
    EXPECT_TRUE(variant->activeSelf()) << "the picture is still shrinking away";
    Advance(0.3f);
    EXPECT_FALSE(variant->activeSelf());
    EXPECT_EQ(Drawn(background)->color.a, 0.f);
}

// Views of the other kind, or of a failed load, remove themselves for good.
void PromotionViewsTest::ExpectRemoved(bool loadFails) {
    // A failed load is reported without setting any data, so the views must go on the failure
    // alone, whereas the slide case goes by the type.
    if (loadFails)
        controller->onPromotionDataLoad(false);
    else
        Reply("slide", {"/p0.png"});
    // Reported by hand, since no view here fetches a slide's picture. The views must be gone even
    // with the texture counted as loaded.
    counter->onEachTextureLoad(true);
    Step();
    for (Component* v : std::initializer_list<Component*>{background, image, button})
        EXPECT_FALSE(v->gameObject()->activeSelf()) << v->gameObject()->name;
    EXPECT_FALSE(image->GetComponent<Zorvan::Http::TextureLoader>()->requestsInFlight())
        << "a slide's pictures are not the image view's to load";
    // A later show does not bring them back.
    variant->SetActive(true);
    for (Component* v : std::initializer_list<Component*>{background, image, button})
        v->gameObject()->SetActive(true);
    // The picture's alpha stays at 0, so a removed view that is switched on again no longer takes
    // part in a show.
    CrossPromotion::showAds(false);
    Step();
    EXPECT_EQ(Drawn(image)->color.a, 0.f);
}

TEST_F(PromotionViewsTest, ViewsOfASlidePromotionRemoveThemselves) {
    ExpectRemoved(false);
}

TEST_F(PromotionViewsTest, ViewsOfAFailedLoadRemoveThemselves) {
    ExpectRemoved(true);
}

TEST_F(PromotionViewsTest, ALandscapeScreenGetsTheHorizontalPlacementAndReference) {
    auto* scaler = UI::Canvas::Create("Other")->gameObject();
    // Wider than high, and set before the scaler is activated, because the scaler picks its
    // reference resolution when it wakes.
    engine->System<RenderSystem>().SetTargetSize(960, 540);
    scaler->SetActive(false);
    scaler->AddComponent<CanvasScaler>();
    scaler->SetActive(true);
    EXPECT_EQ(scaler->GetComponent<UI::CanvasScaler>()->referenceResolution, (Vector2{2208, 1242}));
    // With this set, enabling the view is enough to place it again, so switching the object off
    // and on picks up the landscape values.
    image->respondOnEnable = true;
    image->gameObject()->SetActive(false);
    image->gameObject()->SetActive(true);
    auto* rect = static_cast<UI::RectTransform*>(image->transform());
    EXPECT_EQ(rect->sizeDelta(), (Vector2{600, 900}));
    EXPECT_EQ(rect->localPosition().x, 30.f);

    engine->System<RenderSystem>().SetTargetSize(540, 960);
    // Called directly this time, without enabling the view again. No vertical position was given,
    // so x returns from 30 to 0.
    image->respond();
    EXPECT_EQ(rect->sizeDelta(), (Vector2{1000, 1500}));
    EXPECT_EQ(rect->localPosition().x, 0.f);
}

}  // namespace
