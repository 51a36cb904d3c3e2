// The shop screen of "Main" on the 1080 × 1920 canvas, opened with the lobby's SHOP button and settled:
// every box tile and the package window lie wholly on the panel's face (inside its border) and clear of
// each other and of the panel's buttons; the gold boxes follow the wallet; the diamond price on a gold box
// tile reads against what is drawn behind it, whether the player can pay it or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/stage/GoldMgr.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"

namespace {

constexpr const char* kPanel = "Canvas/StorePackagePanel";
const std::vector<std::string> kBoxTiles{"Gold_WoodBoxTile",      "Gold_SilverBoxTile",
                                         "Gold_GoldBoxTile",      "Diamond_WoodBoxTile",
                                         "Diamond_SilverBoxTile", "Diamond_GoldBoxTile"};
const std::vector<std::string> kGoldTiles{"Gold_WoodBoxTile", "Gold_SilverBoxTile", "Gold_GoldBoxTile"};

Rect Bounds(Transform* t) {
    Vector3 c[4];
    static_cast<UI::RectTransform*>(t)->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Relative luminance of a colour (sRGB channels made linear).
float Luminance(Color32 c) {
    auto lin = [](uint8_t v) {
        float s = static_cast<float>(v) / 255.f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(Color32 a, Color32 b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class ShopScreenScenarioTest : public ContentFixture {
  protected:
    void OpenShop(int diamonds) {
        LoadMainAsReturningPlayer();
        Advance(2.f);
        GoldMgr::Instance()->IncreaseDiamond(diamonds);
        GameObject* open = GameObject::Find("Canvas/ShopButton");
        ASSERT_NE(open, nullptr);
        ClickUi(*engine, open);
        Advance(1.5f);  // the panel has slid in
        panel = GameObject::Find(kPanel);
        ASSERT_NE(panel, nullptr);
    }
    Transform* Part(const std::string& name) {
        Transform* t = panel->transform()->Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // The panel's face: its picture's fill, scanned out from the centre along the middle row and column
    // to where the border begins, in canvas units.
    Rect Face() {
        auto* image = panel->GetComponent<UI::Image>();
        const Texture& tex = *image->sprite->texture();
        const int w = tex.width(), h = tex.height();
        const Color32 fill = tex.GetPixel(w / 2, h / 2);
        int left = w / 2, right = w / 2, bottom = h / 2, top = h / 2;
        while (left > 0 && tex.GetPixel(left - 1, h / 2) == fill) --left;
        while (right < w - 1 && tex.GetPixel(right + 1, h / 2) == fill) ++right;
        while (bottom > 0 && tex.GetPixel(w / 2, bottom - 1) == fill) --bottom;
        while (top < h - 1 && tex.GetPixel(w / 2, top + 1) == fill) ++top;
        const Rect r = Bounds(panel->transform());
        const float sx = r.width / static_cast<float>(w), sy = r.height / static_cast<float>(h);
        return {r.xMin() + static_cast<float>(left) * sx, r.yMin() + static_cast<float>(bottom) * sy,
                static_cast<float>(right + 1 - left) * sx, static_cast<float>(top + 1 - bottom) * sy};
    }

    GameObject* panel = nullptr;
};

TEST_F(ShopScreenScenarioTest, EveryTileLiesOnThePanelsFaceClearOfTheOthers) {
    OpenShop(0);
    const Rect face = Face();
    ASSERT_GT(face.width, 0.f);
    std::vector<std::string> shown = kBoxTiles;
    shown.push_back("BestPackage");
    for (const std::string& name : shown) {
        Transform* t = Part(name);
        if (!t) continue;
        EXPECT_TRUE(Inside(Bounds(t), face)) << name << " crosses the panel's border";
    }
    shown.insert(shown.end(), {"ItemsButton", "CloseButton"});
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            Transform* a = Part(shown[i]);
            Transform* b = Part(shown[j]);
            if (!a || !b) continue;
            EXPECT_FALSE(Bounds(a).Overlaps(Bounds(b))) << shown[i] << " over " << shown[j];
        }
    }
}

// Diamonds that come while the lobby is open (a reward, a purchase) open the gold boxes they pay for.
TEST_F(ShopScreenScenarioTest, TheGoldBoxesFollowTheWallet) {
    OpenShop(0);
    auto payable = [&](const std::string& name) {
        Transform* t = Part(name);
        auto* button = t ? t->gameObject()->GetComponent<UI::Button>() : nullptr;
        return button && button->interactable;
    };
    for (const std::string& name : kGoldTiles) EXPECT_FALSE(payable(name)) << name << " with no diamonds";
    GoldMgr::Instance()->IncreaseDiamond(1000);
    Step();
    for (const std::string& name : kGoldTiles) EXPECT_TRUE(payable(name)) << name << " once they are there";
}

// Measured on the drawn frame: in the middle of a figure's line, the colour drawn most (what lies behind
// the figures) against the figure's ink; every box tile's value and price.
TEST_F(ShopScreenScenarioTest, TheBoxesValuesAndPricesReadAgainstWhatIsDrawnBehindThem) {
    constexpr float kReadable = 3.f;  // the least contrast for large text
    for (int diamonds : {0, 1000}) {
        SCOPED_TRACE(diamonds == 0 ? "too few diamonds" : "affordable");
        OpenShop(diamonds);
        Image frame = Engine::Current().System<RenderSystem>().CaptureFrame();
        ASSERT_FALSE(frame.empty());
        std::vector<std::string> figures;
        for (const std::string& tile : kBoxTiles)
            for (const char* figure : {"/Value", "/Price"}) figures.push_back(tile + figure);
        for (const std::string& name : figures) {
            Transform* price = Part(name);
            ASSERT_TRUE(price) << name;
            auto* text = price->gameObject()->GetComponent<UI::Text>();
            ASSERT_TRUE(text && !text->text.empty()) << name;
            const Rect r = Bounds(price);
            std::map<uint32_t, int> counts;
            for (int y = static_cast<int>(r.yMin() + r.height * 0.2f); y < r.yMax() - r.height * 0.2f; ++y)
                for (int x = static_cast<int>(r.xMin() + r.width * 0.2f); x < r.xMax() - r.width * 0.2f;
                     ++x) {
                    Color32 c = frame.GetPixel(x, y);
                    ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
                }
            ASSERT_FALSE(counts.empty());
            auto most = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            const Color32 behind{static_cast<uint8_t>(most->first >> 16),
                                 static_cast<uint8_t>(most->first >> 8), static_cast<uint8_t>(most->first),
                                 255};
            EXPECT_GE(Contrast(Color32(text->color), behind), kReadable)
                << name << ": " << text->text << " on " << int{behind.r} << "," << int{behind.g} << ","
                << int{behind.b};
        }
    }
}

}  // namespace
