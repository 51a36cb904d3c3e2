// The cross-promotion in the lobby of the real "Main" against a local back end of our own: a returning
// player with a settled consent opens the lobby, the promotion's picture is downloaded (or read from the
// image cache) and shown over the lobby, a tap on it asks the launcher to open the promoted game's store
// page, and the close button hides it. Checked on the drawn frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clientlib/badge/Badge.h"
#include "clientlib/carousel/CarouselViews.h"
#include "clientlib/image/ImageTool.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/UUIDLoader.h"
#include "clientlib/tracking/InHouseTracker.h"
#include "engine/image/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RawImage.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/content/scenes/fixtures/LocalBackendFixture.h"
#include "tests/support/ScriptedPointer.h"
#include "tests/support/UiClick.h"

namespace {
using Status = Zorvan::CrossPromotion::Status;

// The tests find the picture by its colour. With the tolerance below, a pixel counts when red is
// 219 to 241, green 9 to 31 and blue 189 to 211.
constexpr Color32 kPicture{230, 20, 200, 255};
constexpr const char* kStore = "https://store.example/games/12";

// Pixels of the drawn frame close to `c`.
int PixelsLike(Color32 c) {
    Image frame = Engine::Current().System<RenderSystem>().CaptureFrame();
    int n = 0;
    for (Color32 p : frame.pixels())
        if (std::abs(p.r - c.r) < 12 && std::abs(p.g - c.g) < 12 && std::abs(p.b - c.b) < 12) ++n;
    return n;
}

// The server serves both the access reply and the picture it points to, so a whole show runs
// against local data. Helpers look the controller and canvas up afresh on each call, because a
// scene load or a library reset can replace them.
class PromotionScenarioTest : public LocalBackendFixture {
  protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        // The reply is built when a request arrives, because it contains the server's own base
        // address. Anything that is neither the access call nor the picture gets an empty JSON
        // object, which is enough for the exposure and click reports.
        server.Handle([this](const Request& r) {
            if (r.path.ends_with("/a")) return Response{.body = accessReply()};
            if (r.path == "/img/promo.png")
                return Response{.body = PngBody(kPicture, 40, 60), .contentType = "image/png"};
            return Response{.body = "{}"};
        });
        // The device is kept so that the tests can read which addresses the game asked the
        // platform to open.
        device = &Platform::Use<RecordingDevice>();
        // A returning player: the consent settled and the device registered in an earlier run.
        SettingsStore::Default().SetInt("GDPRAgreement", 1);
        SettingsStore::Default().SetString(Zorvan::UUIDLoader::PREF_UUID, "u-5");
    }
    std::string imageUrl() const { return server.base() + "/img/promo.png"; }
    std::string accessReply() const {
        return nlohmann::json{
            {"cp", {{"gameId", 12}, {"type", "image"}, {"resourceUrls", {imageUrl()}}, {"storeUrl", kStore}}}}
            .dump();
    }
    // Counts requests whose path contains the fragment, over the whole life of the server. The
    // count never restarts within a test, so a caller that wants one phase has to subtract an
    // earlier count.
    int Requests(const std::string& fragment) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.path.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Gives null when the canvas or the path under it does not exist.
    static GameObject* At(const std::string& path) {
        GameObject* canvas = GameObject::Find("PromotionCanvas");
        Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static Zorvan::CrossPromotion* Controller() { return Zorvan::CrossPromotion::instance.get(); }
    // False while there is no controller yet, so it can be polled from the moment the scene loads.
    static bool Showing() { return Controller() && Controller()->state == Status::SHOW; }
    // The show has played its tweens in: the picture is drawn whole.
    void ShownInFull() {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // check HasFatalFailure before they go on to use the shown promotion.
        ASSERT_TRUE(Pump([] { return Showing(); })) << "the promotion shows in the lobby";
        Advance(1.f);
    }

    RecordingDevice* device = nullptr;
};

TEST_F(PromotionScenarioTest, TheLobbyShowsThePromotionATapOpensItsStorePageAndCloseHidesIt) {
    LoadMainAsReturningPlayer();
    Advance(0.2f);
    // The lobby may hold some pixels of a similar colour itself. This count, taken before the show
    // is awaited, is the base for both the growth while the picture is up and the return after it
    // closes.
    const int lobbyLikePicture = PixelsLike(kPicture);
    ShownInFull();
    if (HasFatalFailure()) return;
    SaveScreenshot("promotion-01-shown");
    EXPECT_GT(PixelsLike(kPicture), lobbyLikePicture + 40000) << "the picture covers the middle of the lobby";
    // The report is awaited, since it need not have reached the server by the time the picture is
    // drawn.
    EXPECT_TRUE(Pump([&] { return Requests("/e/") == 1; })) << "one exposure";

    ClickUi(*engine, At("CrossPromotionView/TypeImage/Image"));
    // Comparing the whole list checks the address and also that it was opened exactly once.
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kStore});
    EXPECT_TRUE(Pump([&] { return Requests("/c/") == 1; })) << "the tap is reported";
    EXPECT_TRUE(Showing()) << "the promotion stays open";

    ClickUi(*engine, At("CrossPromotionView/TypeImage/Image/CloseButton"));
    // The state has to change with the click itself, while the view is given another second before
    // its object is expected to be inactive.
    EXPECT_EQ(Controller()->state, Status::HIDE);
    Advance(1.f);
    SaveScreenshot("promotion-02-closed");
    EXPECT_FALSE(At("CrossPromotionView/TypeImage")->activeSelf()) << "the image variant is put away";
    EXPECT_LE(PixelsLike(kPicture), lobbyLikePicture);
    // The close button lies under the picture in the hierarchy, so a click that also reached the
    // picture would open the store a second time and make this 2.
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_EQ(Requests("/e/"), 1);

    // One exposure tracker, on the views' object, whatever the shows.
    GameObject* views = GameObject::Find("PromotionCanvas/ViewLifeCycle");
    ASSERT_TRUE(views);
    EXPECT_EQ(views->GetComponents<Zorvan::Event::ExposeTracker>().size(), 1u);
    EXPECT_FALSE(Controller()->gameObject()->GetComponent<Zorvan::Event::ExposeTracker>());

    // A later load of the lobby does not bring it back.
    LoadMainAsReturningPlayer();
    Advance(1.f);
    // This also holds when the new scene has no controller at all, because Showing treats that as
    // not showing.
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Requests("/e/"), 1);
}

TEST_F(PromotionScenarioTest, ThePictureComesFromTheCacheWhenItCanAndABadFileIsReplaced) {
    enum class Cached { None, Good, Corrupt };
    // The three cache states run in one test and share one server, so each pass resets the library
    // and empties the image cache before preparing its own file.
    for (Cached cached : {Cached::None, Cached::Good, Cached::Corrupt}) {
        SCOPED_TRACE(static_cast<int>(cached));
        ResetLibrary();
        Zorvan::ImageTool tool;
        // The name is derived from the address, so a file planted under it is the one the
        // promotion looks up for this picture.
        const std::string name = Zorvan::ImageTool::nameOf(imageUrl());
        tool.deleteAllCache();
        Zorvan::ImageTool made;  // the folder again
        if (cached == Cached::Good) tool.saveTexture(name, Image(40, 60, kPicture));
        // Four bytes that are no image: the file exists under the right name but cannot be
        // decoded, which must lead to a download and not to an empty picture.
        if (cached == Cached::Corrupt)
            DataFiles::WriteBytes(Zorvan::ImageTool::resolvePath(name),
                                  std::vector<uint8_t>{'n', 'o', 'p', 'e'});
        // The server's count runs on through the passes. With one download for None, none for Good
        // and one for Corrupt, this reads 0, 1 and 1, and the totals afterwards are 1, 1 and 2.
        const int before = Requests("/img/promo.png");

        LoadMainAsReturningPlayer();
        ShownInFull();
        if (HasFatalFailure()) return;
        EXPECT_GT(PixelsLike(kPicture), 40000);
        EXPECT_EQ(Requests("/img/promo.png") - before, cached == Cached::Good ? 0 : 1);
        // Read back in every pass: after None the download must have been stored, after Good the
        // file must still be there, and after Corrupt it must have been overwritten.
        std::optional<Image> file = tool.loadTextureFromCache(name);
        ASSERT_TRUE(file) << "a readable picture is in the cache afterwards";
        // An exact match is possible here because the stored file is compared, not the drawn
        // frame, which is matched with a tolerance.
        EXPECT_EQ(file->GetPixel(0, 0), kPicture);
        ClickUi(*engine, At("CrossPromotionView/TypeImage/Image/CloseButton"));
        Advance(1.f);
    }
}

// A slide promotion of three pictures: the carousel over the lobby, its dots, the drag that snaps to the
// next slide, a tap on a slide, and the close.
class CarouselScenarioTest : public LocalBackendFixture {
  protected:
    // The colours lie far apart compared with the tolerance of Near, so the colour at the middle
    // of the screen tells which slide is there. The first two differ by 180 in red, for instance,
    // where 12 would already be too much.
    static constexpr Color32 kSlides[3] = {{220, 40, 40, 255}, {40, 200, 60, 255}, {40, 80, 230, 255}};

    void SetUp() override {
        LocalBackendFixture::SetUp();
        server.Handle([this](const Request& r) {
            // The field is read at each request, so a test can change the reply between loads by
            // assigning accessReply, without a new handler.
            if (r.path.ends_with("/a")) return Response{.body = accessReply};
            for (int i = 0; i < 3; ++i)
                if (r.path == "/img/s" + std::to_string(i) + ".png")
                    return Response{.body = PngBody(kSlides[i], 20, 30), .contentType = "image/png"};
            return Response{.body = "{}"};
        });
        device = &Platform::Use<RecordingDevice>();
        SettingsStore::Default().SetInt("GDPRAgreement", 1);
        SettingsStore::Default().SetString(Zorvan::UUIDLoader::PREF_UUID, "u-5");
        // Reply needs the server's base address, so it can run only after the base SetUp. Setting
        // it after the handler is fine, as the handler reads it only when a request comes in.
        accessReply = Reply(3);
    }
    std::string Reply(int slides) const {
        // Starting from an explicit array keeps resourceUrls a JSON array whatever the number of
        // slides, even for zero.
        nlohmann::json urls = nlohmann::json::array();
        for (int i = 0; i < slides; ++i)
            urls.push_back(server.base() + "/img/s" + std::to_string(i) + ".png");
        return nlohmann::json{
            {"cp", {{"gameId", 14}, {"type", "slide"}, {"resourceUrls", urls}, {"storeUrl", kStore}}}}
            .dump();
    }
    // An empty path gives the slide variant itself, which the closing check uses to see whether it
    // is active.
    static Transform* Under(const std::string& path) {
        GameObject* canvas = GameObject::Find("PromotionCanvas");
        const std::string variant = "CrossPromotionView/TypeSlide";
        return canvas ? canvas->transform()->Find(path.empty() ? variant : variant + "/" + path) : nullptr;
    }
    static UI::RectTransform* Content() { return static_cast<UI::RectTransform*>(Under("Content")); }
    // Collects the slides in child order and skips children without a SlideView. The result is
    // empty while the carousel has not been built, so it can be polled.
    static std::vector<Zorvan::View::SlideView*> Slides() {
        std::vector<Zorvan::View::SlideView*> out;
        for (int i = 0; Content() && i < Content()->childCount(); ++i)
            if (auto* s = Content()->GetChild(i)->gameObject()->GetComponent<Zorvan::View::SlideView>())
                out.push_back(s);
        return out;
    }
    // Looks for the dot by its index field, not by its place in the row, and gives null when none
    // has that number.
    static Zorvan::View::NavigationView* Dot(int index) {
        Transform* row = Under("Navigation");
        for (int i = 0; row && i < row->childCount(); ++i)
            if (auto* d = row->GetChild(i)->gameObject()->GetComponent<Zorvan::View::NavigationView>();
                d && d->index == index)
                return d;
        return nullptr;
    }
    // The colour drawn at the middle of the screen.
    static Color32 Middle() {
        Image frame = Engine::Current().System<RenderSystem>().CaptureFrame();
        return frame.GetPixel(frame.width() / 2, frame.height() / 2);
    }
    static bool Near(Color32 a, Color32 b) {
        return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
    }

    std::string accessReply;
    RecordingDevice* device = nullptr;
};

TEST_F(CarouselScenarioTest, ThreeSlidesShowInOrderSnapToTheNextAfterADragAndCloseTogether) {
    LoadMainAsReturningPlayer();
    ASSERT_TRUE(Pump([] {
        return Zorvan::CrossPromotion::instance && Zorvan::CrossPromotion::instance->state == Status::SHOW;
    }));
    Advance(1.5f);
    SaveScreenshot("carousel-01-first");
    EXPECT_FALSE(GameObject::Find("PromotionCanvas")
                     ->transform()
                     ->Find("CrossPromotionView/TypeImage")
                     ->gameObject()
                     ->activeSelf());

    // Slides at 1200, 0 and -1200 show the third, second and first picture; the strip starts at its left end.
    std::vector<Zorvan::View::SlideView*> slides = Slides();
    ASSERT_EQ(slides.size(), 3u);
    for (auto* slide : slides) {
        SCOPED_TRACE(slide->index);
        // The index runs against the order of the pictures. Index 1 gives 1200 - 0 = 1200 and
        // kSlides[2], index 2 gives 0 and kSlides[1], index 3 gives 1200 - 2400 = -1200 and
        // kSlides[0].
        EXPECT_EQ(slide->transform()->localPosition().x,
                  1200.f - 1200.f * static_cast<float>(slide->index - 1));
        auto* raw = slide->GetComponent<UI::RawImage>();
        ASSERT_TRUE(raw->texture);
        EXPECT_EQ(raw->texture->GetPixel(0, 0), kSlides[3 - slide->index]);
    }
    EXPECT_EQ(Content()->sizeDelta(), (Vector2{3650, 300}));
    // Half of the strip's width, 3650 / 2 = 1825, is the position at which its left end, and so
    // the first picture, is in view.
    EXPECT_EQ(Content()->anchoredPosition().x, 1825.f);
    EXPECT_TRUE(Near(Middle(), kSlides[0])) << "the first picture in the middle";
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(Dot(i));
        // The dots are laid out in the same reversed order: index 1 at 82, index 2 at 0 and index
        // 3 at -82. That is why the first picture belongs to Dot(3).
        EXPECT_EQ(Dot(i)->transform()->localPosition(),
                  (Vector3{82.f - 82.f * static_cast<float>(i - 1), -809.f, 0.f}));
    }
    EXPECT_EQ(Dot(3)->render->color.a, 1.f) << "the first picture's dot is lit";
    EXPECT_LT(Dot(2)->render->color.a, 0.5f);

    // A drag to the left, most of a slide long, then the glide to the second slide.
    Vector2 middle{Screen::width() / 2.f, Screen::height() / 2.f};
    ScriptedPointer pointer(*engine);
    pointer.Down(middle);
    Step();
    // Ten moves of 30 pixels with a frame after each, so the game sees a steady drag and not one
    // jump. The release happens at the last position, 300 pixels left of the start, and adds no
    // further movement.
    for (int i = 1; i <= 10; ++i) {
        pointer.Move(middle + Vector2{-30.f * static_cast<float>(i), 0.f});
        Step();
    }
    pointer.Up(middle + Vector2{-300.f, 0.f});
    Step();
    EXPECT_TRUE(device->openedUrls.empty()) << "a drag is no tap";
    Advance(1.5f, 1.f / 60.f);
    // The strip has travelled 1825 - 609 = 1216 units. The comparison has no tolerance, so the
    // glide must end on the target value itself and not merely close to it.
    EXPECT_EQ(Content()->anchoredPosition().x, 609.f) << "snapped exactly onto the second slide";
    SaveScreenshot("carousel-02-second");
    EXPECT_TRUE(Near(Middle(), kSlides[1]));
    EXPECT_EQ(Dot(2)->render->color.a, 1.f);
    EXPECT_LT(Dot(3)->render->color.a, 0.5f) << "the previous dot dims";

    ClickUi(*engine, slides[1]->gameObject());
    // The list was empty after the drag, so this one entry comes from the tap alone.
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kStore});

    // Another load while it shows (the session restarts when the consent window closes again): the
    // carousel is made afresh for the shorter reply and numbered from 1.
    accessReply = Reply(2);
    // The data is put in place first and the controller told afterwards, because the notice itself
    // carries only a flag. This goes around the access request altogether.
    Zorvan::PromotionData::setData(nlohmann::json::parse(accessReply));
    Zorvan::CrossPromotion::instance->onPromotionDataLoad(true);
    // Waits for the count to become 2, since the three old slides may still be there right after
    // the call. From here on the slides are collected anew, and the pointers taken from the first
    // carousel are no longer used.
    ASSERT_TRUE(Pump([] { return Slides().size() == 2u; }));
    std::vector<int> indices;
    for (auto* slide : Slides()) indices.push_back(slide->index);
    // The list follows child order, so this checks both that numbering starts again at 1 and that
    // the children stand in that order.
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));
    ASSERT_TRUE(Pump([] { return Zorvan::CrossPromotion::instance->state == Status::SHOW; }));
    Advance(1.f);

    ClickUi(*engine, Under("Close/CloseButton")->gameObject());
    Advance(1.f);
    EXPECT_FALSE(Under("")->gameObject()->activeSelf()) << "the carousel is put away once every slide is";
    // The shorter reply has only the first two pictures, so these two checks cover whatever the
    // carousel could have left on the screen.
    EXPECT_FALSE(Near(Middle(), kSlides[1]));
    EXPECT_FALSE(Near(Middle(), kSlides[0]));
}

// The lobby's badge with no access reply yet in this run, from the pool an earlier run stored: after its
// short wait it shows one game's icon under the settings column, and a tap opens that game's page.
class BadgeScenarioTest : public LocalBackendFixture {
  protected:
    static constexpr Color32 kIcon{250, 150, 20, 255};
    static constexpr const char* kBadgeStore = "https://store.example/games/21";

    void SetUp() override {
        LocalBackendFixture::SetUp();
        server.Handle([](const Request& r) {
            if (r.path == "/art/badge.png")
                return Response{.body = PngBody(kIcon, 16, 16), .contentType = "image/png"};
            return Response{.status = 503};  // the back end is down in this run
        });
        device = &Platform::Use<RecordingDevice>();
        SettingsStore& store = SettingsStore::Default();
        store.SetInt("GDPRAgreement", 1);
        store.SetString(Zorvan::UUIDLoader::PREF_UUID, "u-5");
        // The pool is filled in memory, written to storage and then dropped from memory, in that
        // order. Resetting before the save would store nothing useful, and without the reset the
        // lobby could show the badge without reading the store. The address needs the running
        // server, so this comes after the base SetUp.
        Zorvan::PromotionData::badgePool = {{21, server.base() + "/art/badge.png", kBadgeStore}};
        Zorvan::Badge::BadgePoolCacher::save();
        Zorvan::PromotionData::Reset();
    }
    RecordingDevice* device = nullptr;
};

TEST_F(BadgeScenarioTest, AStoredPoolShowsItsIconInTheLobbyAndATapOpensItsPage) {
    LoadMainAsReturningPlayer();
    GameObject* badge = GameObject::Find("Canvas/SettingPanel/Badge");
    ASSERT_TRUE(badge);
    auto* icon = badge->GetComponent<UI::RawImage>();
    // The texture stays null until the icon has been fetched, so waiting for it covers both the
    // badge's own delay and the download.
    ASSERT_TRUE(Pump([&] { return icon->texture != nullptr; })) << "the stored pool serves";
    Advance(1.f);  // the fade-in, and the lobby's columns sliding in
    SaveScreenshot("badge-01-lobby");
    Vector3 corners[4];
    // Corners 0 and 2 are diagonally opposite, so the mean of their coordinates is the centre of
    // the badge, where the frame is sampled.
    static_cast<UI::RectTransform*>(badge->transform())->GetWorldCorners(corners);
    Image frame = Engine::Current().System<RenderSystem>().CaptureFrame();
    const Color32 drawn = frame.GetPixel(static_cast<int>((corners[0].x + corners[2].x) / 2.f),
                                         static_cast<int>((corners[0].y + corners[2].y) / 2.f));
    // The three channel differences are summed, so the limit of 30 applies to the colour as a
    // whole, not to each channel.
    EXPECT_LT(std::abs(drawn.r - kIcon.r) + std::abs(drawn.g - kIcon.g) + std::abs(drawn.b - kIcon.b), 30)
        << "the icon is drawn under the settings column";

    ClickUi(*engine, badge);
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kBadgeStore});
    // The server answers this report with 503 like everything but the icon, yet it still records
    // the request. The check is that the click was sent with the game's number, 21, not that it
    // was accepted.
    EXPECT_TRUE(Pump([&] {
        for (const auto& r : server.requests())
            if (r.target.find("/c/b/21") != std::string::npos) return true;
        return false;
    })) << "the click is reported";
}

}  // namespace

namespace {
// Built on the plain content fixture, so no local server is started for it.
class NoBackendPromotionTest : public ContentFixture {};

TEST_F(NoBackendPromotionTest, WithoutABackEndNoPromotionIsBuiltAndNothingWaits) {
    // Cleared before the scene loads, so that an address set in the surrounding environment cannot
    // supply a back end.
    unsetenv("PLANETKEEP_BACKEND");
    LoadMainAsReturningPlayer();
    Advance(1.f);
    EXPECT_EQ(GameObject::Find("PromotionCanvas"), nullptr);
    EXPECT_EQ(Zorvan::CrossPromotion::instance.get(), nullptr);
    // A request still pending after a second would mean that something had been sent although
    // there is nowhere to send it.
    EXPECT_EQ(Engine::Current().System<HttpClient>().pending(), 0u);
    EXPECT_EQ(log().CountContaining("[ZORVAN] E"), 0u);
}
}  // namespace
