/*
 * Runs a badge against the local server and checks where its entry and icon come from: the live
 * pool, the pool stored by an earlier run, or the icon cache. Each test prepares
 * PromotionData::badgePool, the stored pool or the cache first, then activates the badge and steps
 * an exact number of frames, because the badge gives up waiting for a live pool on its twentieth
 * frame. Taps are checked through the addresses the recording device was asked to open and the
 * requests the server saw.
 */
#include "clientlib/badge/Badge.h"

#include <gtest/gtest.h>

#include "clientlib/tween/ColorTweens.h"
#include "engine/image/Image.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::PromotionData;
using Zorvan::Badge::Badge;
using Zorvan::Badge::BadgeData;
using Zorvan::Badge::BadgePoolCacher;

// Builds the badge inactive, so that a test can set up pools and cache before the badge's first
// frame. The live pool is static and is cleared by the base fixture's reset, while the cached
// icons are files and are deleted here.
class BadgeTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        store().SetString(Zorvan::UUIDLoader::PREF_UUID, "u-1");
        // The icon path gets a real PNG in a colour the tests can recognise; other requests, such
        // as clicks, get an empty JSON object.
        server.Handle([](const Request& r) {
            if (r.path == "/icon.png")
                return Response{.body = PngBody({250, 120, 0, 255}), .contentType = "image/png"};
            return Response{.body = "{}"};
        });
        go = MakeObject("Badge");
        go->SetActive(false);
        go->AddComponent<UI::RectTransform>();
        // The icon starts fully transparent, and the tween below starts from the same colour, so
        // an alpha of 1 later proves that the fade ran.
        go->AddComponent<UI::RawImage>()->color = {1, 1, 1, 0};
        auto* fade = go->AddComponent<Zorvan::Tween::ColorTween>();
        fade->fromColor = {1, 1, 1, 0};
        fade->duration = 0.1f;
        badge = go->AddComponent<Badge>();
    }
    void TearDown() override {
        // Cached icons would outlive the test on disk and let a later one pass without its
        // download.
        Zorvan::ImageTool().deleteAllCache();
        ClientLibFixture::TearDown();
    }
    BadgeData Entry(int id) const {
        return {id, server.base() + "/icon.png", "https://store.example/g" + std::to_string(id)};
    }
    UI::RawImage* Icon() const { return go->GetComponent<UI::RawImage>(); }
    // Counts the paths that contain the given text; each comparison adds 0 or 1.
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& p : Paths()) n += p.find(path) != std::string::npos;
        return n;
    }
    // Activates the badge and steps `frames` frames.
    void Activate(int frames) {
        go->SetActive(true);
        for (int i = 0; i < frames; ++i) Step();
    }

    GameObject* go = nullptr;
    Badge* badge = nullptr;
};

TEST_F(BadgeTest, APoolArrivingLateIsPickedAtTheNextCheckAndItsIconShowsAndIsCached) {
    Activate(5);
    // Five frames without a pool must leave the badge waiting, neither hidden nor showing a
    // picture.
    EXPECT_FALSE(Icon()->texture);
    PromotionData::badgePool = {Entry(4)};
    Step();
    ASSERT_TRUE(Pump([&] { return Icon()->texture != nullptr; }));
    EXPECT_EQ(badge->pickedBadge.gameId, 4);
    EXPECT_EQ(Icon()->texture->GetPixel(1, 1), (Color32{250, 120, 0, 255}));
    // The fade takes 0.1 seconds, so 0.2 seconds is enough to finish it.
    Advance(0.2f);
    EXPECT_EQ(Icon()->color.a, 1.f) << "faded in";
    EXPECT_TRUE(badge->imageTool.isCacheExist(Zorvan::ImageTool::nameOf(Entry(4).iconUrl)));
    EXPECT_EQ(BadgePoolCacher::load().size(), 1u) << "the live pool is stored for later runs";
}

TEST_F(BadgeTest, WithoutAReplyTheStoredPoolAndTheCachedIconServeAfterTwentyFrames) {
    // The pool is made live only so that save() can write it; it is cleared below, which leaves
    // the stored copy as the one source.
    PromotionData::badgePool = {Entry(8)};
    BadgePoolCacher::save();
    // The cached picture is 9, 9, 9 while the server's is 250, 120, 0, so the pixel read later
    // tells which of them was used.
    Zorvan::ImageTool().saveTexture(Zorvan::ImageTool::nameOf(Entry(8).iconUrl), Image(3, 3, {9, 9, 9, 255}));
    PromotionData::badgePool.clear();

    // Nineteen frames are still within the wait; the single Step after the check is the twentieth
    // and switches to the stored pool.
    Activate(19);
    EXPECT_FALSE(Icon()->texture) << "still waiting for the reply";
    Step();
    ASSERT_TRUE(Icon()->texture);
    EXPECT_EQ(Icon()->texture->GetPixel(0, 0), (Color32{9, 9, 9, 255}));
    EXPECT_TRUE(badge->isLocalCache);
    // Lets a stray download finish before counting, since a request still in flight might be
    // missed.
    Settle();
    EXPECT_EQ(Requests("/icon.png"), 0);
}

TEST_F(BadgeTest, AnUnreadableCachedIconIsDownloadedAndReplaced) {
    PromotionData::badgePool = {Entry(8)};
    const std::string name = Zorvan::ImageTool::nameOf(Entry(8).iconUrl);
    Zorvan::ImageTool tool;
    // Three bytes are no picture, yet the file exists under the right name, so a check for
    // existence alone would take it as a valid cache entry.
    DataFiles::WriteBytes(tool.resolvePath(name), std::vector<uint8_t>{1, 2, 3});
    Activate(2);
    ASSERT_TRUE(Pump([&] { return Icon()->texture != nullptr; }));
    EXPECT_EQ(Requests("/icon.png"), 1);
    // The file now decodes, so the download has overwritten the broken bytes and the next load can
    // use the cache.
    ASSERT_TRUE(tool.loadTextureFromCache(name));
}

TEST_F(BadgeTest, WithNothingAnywhereTheBadgeHidesOnTheTwentiethFrame) {
    Activate(19);
    EXPECT_TRUE(go->activeSelf());
    Step();
    EXPECT_FALSE(go->activeSelf());
    // onClick is called directly, as a tap could not reach the hidden object; nothing has been
    // picked, so there is no page to open.
    badge->onClick();
    Settle();
    EXPECT_TRUE(device->openedUrls.empty()) << "a tap before a pick opens nothing";
    EXPECT_TRUE(Paths().empty()) << "and sends nothing";
}

TEST_F(BadgeTest, ATapOpensThePickedStorePageAndSendsABadgeClickWithoutQuery) {
    PromotionData::badgePool = {Entry(5)};
    Activate(2);
    badge->onClick();
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://store.example/g5"});
    Settle();
    std::vector<std::string> clicks;
    // Uses the full targets, because the check for a question mark below needs the query part as
    // well as the path.
    for (const auto& t : server.targets())
        if (t.find("/c/") != std::string::npos) clicks.push_back(t);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NE(clicks[0].find("/c/b/5"), std::string::npos) << clicks[0];
    EXPECT_EQ(clicks[0].find('?'), std::string::npos);

    // The same icon with a plain http page. Switching the badge off and on again makes it pick
    // from the new pool.
    PromotionData::badgePool = {{6, Entry(6).iconUrl, "http://plain.example/g6"}};
    go->SetActive(false);
    Activate(2);
    badge->onClick();
    // The count is still the one from the first tap, so the second tap opened nothing.
    EXPECT_EQ(device->openedUrls.size(), 1u) << "only https pages are opened";
}

TEST_F(BadgeTest, AStoredPoolOfThreeComesBackTheSameInOrder) {
    PromotionData::badgePool = {{1, "https://i/1", "https://s/1"},
                                {2, "https://i/2", "https://s/2"},
                                {3, "https://i/3", "https://s/3"}};
    BadgePoolCacher::save();
    std::vector<BadgeData> back = BadgePoolCacher::load();
    ASSERT_EQ(back.size(), 3u);
    // Compares field by field and by position, so a swapped order fails as well as a changed
    // address.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].gameId, PromotionData::badgePool[i].gameId);
        EXPECT_EQ(back[i].iconUrl, PromotionData::badgePool[i].iconUrl);
        EXPECT_EQ(back[i].storeUrl, PromotionData::badgePool[i].storeUrl);
    }
}

}  // namespace
