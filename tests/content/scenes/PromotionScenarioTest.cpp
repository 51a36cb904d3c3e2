// The cross-promotion in the lobby of the real "Main" against a local back end of our own: a returning
// player with a settled consent opens the lobby, the promotion's picture is downloaded (or read from the
// image cache) and shown over the lobby, a tap on it asks the launcher to open the promoted game's store
// page, and the close button hides it. Checked on the drawn frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clientlib/image/ImageTool.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/UUIDLoader.h"
#include "engine/image/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/content/scenes/fixtures/LocalBackendFixture.h"
#include "tests/support/UiClick.h"

namespace {
using Status = Zorvan::CrossPromotion::Status;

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

class PromotionScenarioTest : public LocalBackendFixture {
  protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        server.Handle([this](const Request& r) {
            if (r.path.ends_with("/a")) return Response{.body = accessReply()};
            if (r.path == "/img/promo.png")
                return Response{.body = PngBody(kPicture, 40, 60), .contentType = "image/png"};
            return Response{.body = "{}"};
        });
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
    int Requests(const std::string& fragment) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.path.find(fragment) != std::string::npos) ++n;
        return n;
    }
    static GameObject* At(const std::string& path) {
        GameObject* canvas = GameObject::Find("PromotionCanvas");
        Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static Zorvan::CrossPromotion* Controller() { return Zorvan::CrossPromotion::instance.get(); }
    static bool Showing() { return Controller() && Controller()->state == Status::SHOW; }
    // The show has played its tweens in: the picture is drawn whole.
    void ShownInFull() {
        ASSERT_TRUE(Pump([] { return Showing(); })) << "the promotion shows in the lobby";
        Advance(1.f);
    }

    RecordingDevice* device = nullptr;
};

TEST_F(PromotionScenarioTest, TheLobbyShowsThePromotionATapOpensItsStorePageAndCloseHidesIt) {
    LoadMainAsReturningPlayer();
    Advance(0.2f);
    const int lobbyLikePicture = PixelsLike(kPicture);
    ShownInFull();
    if (HasFatalFailure()) return;
    SaveScreenshot("promotion-01-shown");
    EXPECT_GT(PixelsLike(kPicture), lobbyLikePicture + 40000) << "the picture covers the middle of the lobby";
    EXPECT_TRUE(Pump([&] { return Requests("/e/") == 1; })) << "one exposure";

    ClickUi(*engine, At("CrossPromotionView/TypeImage/Image"));
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{kStore});
    EXPECT_TRUE(Pump([&] { return Requests("/c/") == 1; })) << "the tap is reported";
    EXPECT_TRUE(Showing()) << "the promotion stays open";

    ClickUi(*engine, At("CrossPromotionView/TypeImage/Image/CloseButton"));
    EXPECT_EQ(Controller()->state, Status::HIDE);
    Advance(1.f);
    SaveScreenshot("promotion-02-closed");
    EXPECT_FALSE(At("CrossPromotionView/TypeImage")->activeSelf()) << "the image variant is put away";
    EXPECT_LE(PixelsLike(kPicture), lobbyLikePicture);
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_EQ(Requests("/e/"), 1);

    // A later load of the lobby does not bring it back.
    LoadMainAsReturningPlayer();
    Advance(1.f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Requests("/e/"), 1);
}

TEST_F(PromotionScenarioTest, ThePictureComesFromTheCacheWhenItCanAndABadFileIsReplaced) {
    enum class Cached { None, Good, Corrupt };
    for (Cached cached : {Cached::None, Cached::Good, Cached::Corrupt}) {
        SCOPED_TRACE(static_cast<int>(cached));
        ResetLibrary();
        Zorvan::ImageTool tool;
        const std::string name = Zorvan::ImageTool::nameOf(imageUrl());
        tool.deleteAllCache();
        Zorvan::ImageTool made;  // the folder again
        if (cached == Cached::Good) tool.saveTexture(name, Image(40, 60, kPicture));
        if (cached == Cached::Corrupt)
            DataFiles::WriteBytes(Zorvan::ImageTool::resolvePath(name),
                                  std::vector<uint8_t>{'n', 'o', 'p', 'e'});
        const int before = Requests("/img/promo.png");

        LoadMainAsReturningPlayer();
        ShownInFull();
        if (HasFatalFailure()) return;
        EXPECT_GT(PixelsLike(kPicture), 40000);
        EXPECT_EQ(Requests("/img/promo.png") - before, cached == Cached::Good ? 0 : 1);
        std::optional<Image> file = tool.loadTextureFromCache(name);
        ASSERT_TRUE(file) << "a readable picture is in the cache afterwards";
        EXPECT_EQ(file->GetPixel(0, 0), kPicture);
        ClickUi(*engine, At("CrossPromotionView/TypeImage/Image/CloseButton"));
        Advance(1.f);
    }
}

}  // namespace

namespace {
class NoBackendPromotionTest : public ContentFixture {};

TEST_F(NoBackendPromotionTest, WithoutABackEndNoPromotionIsBuiltAndNothingWaits) {
    unsetenv("PLANETKEEP_BACKEND");
    LoadMainAsReturningPlayer();
    Advance(1.f);
    EXPECT_EQ(GameObject::Find("PromotionCanvas"), nullptr);
    EXPECT_EQ(Zorvan::CrossPromotion::instance.get(), nullptr);
    EXPECT_EQ(Engine::Current().System<HttpClient>().pending(), 0u);
    EXPECT_EQ(log().CountContaining("[ZORVAN] E"), 0u);
}
}  // namespace
