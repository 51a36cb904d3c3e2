/*
 * Checks an image cache on disk: how an address becomes a file name, and how a loader downloads,
 * shows, stores and reuses a picture. Each render uses a new loader, so a repeat cannot lean on
 * what an earlier loader object still holds. The server's request count tells a cache hit from a
 * download, and the pixel shown tells which picture arrived.
 */
#include "clientlib/image/TextureLoader.h"

#include <gtest/gtest.h>

#include "clientlib/consent/TextTool.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/RawImage.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::ImageTool;
using Zorvan::Http::TextureLoader;

// A single fill colour lets Shown identify the picture from one pixel.
std::string Png(Color32 fill) {
    auto bytes = Image(3, 2, fill).EncodePng();
    return {bytes.begin(), bytes.end()};
}

// The last part of the address is not enough for a name: "/one/pic.png" and "/two/pic.png" must
// differ, and so must "?v=1" and "?v=2". The result is 32 lower-case hex digits even for an empty
// address or one ending in "..", so it cannot carry a dot or a separator into the path.
TEST(ImageToolNames, AreSafeFileNamesOfTheWholeAddress) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (Case c : {Case{"https://a.example/x/pic.png", "https://a.example/x/pic.png", true},
                   Case{"https://a.example/one/pic.png", "https://a.example/two/pic.png", false},
                   Case{"https://a.example/pic.png?v=1", "https://a.example/pic.png?v=2", false},
                   Case{"https://a.example/..", "https://b.example/..", false},
                   Case{"", "https://a.example/", false}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        std::string na = ImageTool::nameOf(c.a), nb = ImageTool::nameOf(c.b);
        EXPECT_EQ(na == nb, c.same);
        for (const std::string& n : {na, nb}) {
            ASSERT_EQ(n.size(), 32u);
            EXPECT_EQ(n.find_first_not_of("0123456789abcdef"), std::string::npos);
            EXPECT_EQ(ImageTool::resolvePath(n), ImageTool::CachePath() + "/" + n + ".png");
        }
    }
    // An empty path is the refusal. Callers have to expect it for names that are empty, made of
    // dots or contain either kind of slash.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b"}) EXPECT_EQ(ImageTool::resolvePath(bad), "");
}

class TextureLoaderTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        // Offers two ways to fail: "/img/text" downloads well but is no picture, while an unknown
        // path is answered with 404.
        server.Handle([this](const Request& r) {
            if (r.path == "/img/red.png")
                return Response{.body = Png({255, 0, 0, 255}), .contentType = "image/png"};
            if (r.path == "/img/blue.png")
                return Response{.body = Png({0, 0, 255, 255}), .contentType = "image/png"};
            if (r.path == "/img/text") return Response{.body = "<html>no</html>", .contentType = "text/html"};
            return Response{.status = 404};
        });
    }
    TextureLoader* NewLoader() {
        GameObject* go = MakeObject("Promotion image");
        // The RawImage is added before the loader. Shown later reads the loader's targetRenderer,
        // which no test sets by hand.
        go->AddComponent<UI::RawImage>();
        return go->AddComponent<TextureLoader>();
    }
    // Renders `path` with a fresh loader; returns the outcome reported (-1: none).
    int Render(const std::string& path) {
        loader_ = NewLoader();
        int outcome = -1;
        loader_->render(server.base() + path, [&outcome](bool ok) { outcome = ok ? 1 : 0; });
        // The callback writes to a local by reference, so the request has to finish before this
        // method returns.
        Settle();
        Step();
        return outcome;
    }
    Color32 Shown() const {
        auto& tex = loader_->targetRenderer->texture;
        // With no texture set this gives a default colour, so a failed render fails the comparison
        // instead of dereferencing null.
        return tex ? tex->GetPixel(0, 0) : Color32{};
    }
    std::string CacheFile(const std::string& path) const {
        return ImageTool::resolvePath(ImageTool::nameOf(server.base() + path));
    }
    TextureLoader* loader_ = nullptr;
};

TEST_F(TextureLoaderTest, ADownloadIsShownCachedAndLaterShownFromTheFileWithoutARequest) {
    EXPECT_EQ(Render("/img/red.png"), 1);
    EXPECT_EQ(Shown(), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(DataFiles::Exists(CacheFile("/img/red.png")));
    // Taken after the first render; the second must leave it unchanged.
    const size_t requests = server.requests().size();

    EXPECT_EQ(Render("/img/red.png"), 1);
    EXPECT_EQ(Shown(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(TextureLoaderTest, NonImagesAndFailedDownloadsReportFailureAndCacheNothing) {
    for (const char* path : {"/img/text", "/img/missing.png"}) {
        SCOPED_TRACE(path);
        // 0 means that failure was reported; a loader that stayed silent would give -1.
        EXPECT_EQ(Render(path), 0);
        EXPECT_FALSE(DataFiles::Exists(CacheFile(path)));
    }
}

TEST_F(TextureLoaderTest, ACorruptCacheFileIsReplacedByTheNextGoodDownload) {
    ImageTool tool;
    // Planted at the very path the loader will look up, so it finds a file that exists but does
    // not decode.
    ASSERT_TRUE(DataFiles::WriteText(CacheFile("/img/blue.png"), "not a png"));
    EXPECT_EQ(Render("/img/blue.png"), 1);
    EXPECT_EQ(Shown(), (Color32{0, 0, 255, 255}));
    // Decodes the file itself, since the right colour on screen could have come from the download
    // alone.
    EXPECT_TRUE(tool.loadPNG(CacheFile("/img/blue.png")).has_value());
    const size_t requests = server.requests().size();
    EXPECT_EQ(Render("/img/blue.png"), 1);
    EXPECT_EQ(server.requests().size(), requests);  // repaired: a cache hit now
}

TEST_F(TextureLoaderTest, DeletingTheCacheAlsoRemovesCachedTexts) {
    EXPECT_EQ(Render("/img/red.png"), 1);
    Zorvan::TextTool texts;
    ASSERT_TRUE(texts.saveText("privacy", "policy"));
    ImageTool tool;
    // The image tool's clearing reaches beyond pictures: the text saved through TextTool must be
    // gone as well.
    EXPECT_TRUE(tool.deleteAllCache());
    EXPECT_FALSE(DataFiles::Exists(CacheFile("/img/red.png")));
    EXPECT_FALSE(texts.isCacheExist("privacy"));
}

}  // namespace
