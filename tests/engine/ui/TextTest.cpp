/*
 * Checks finding fonts, measuring text and drawing it with the real system font, and what is left
 * when no font can be found. Drawing tests place texts by screen rectangle through the fixture,
 * capture a frame and read single pixels; a solid block glyph makes those pixels predictable.
 * Tests that change the font search do it through a scoped object that puts the process
 * environment back, because the environment and the search are shared with the other tests.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
constexpr const char* kBlock = "\xe2\x96\x88";  // U+2588, a glyph that fills its box
constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class TextTest : public UiFixture {
  protected:
    Text* MakeText(const std::string& s, Rect r, int size, TextAnchor align = TextAnchor::MiddleLeft) {
        Text* t = MakeGraphic<Text>("Text", r);
        t->text = s;
        t->fontSize = size;
        t->alignment = align;
        t->color = Color::blue();
        return t;
    }
    static float BlockWidth(int px) { return Font::Measure(kBlock, px, FontStyle::Normal); }
};

// Points the font search somewhere else for the life of the object.
class FontSearch {
  public:
    // Saves each variable before overwriting it. The value is copied into a string because the
    // pointer from getenv may not outlive the setenv that follows.
    explicit FontSearch(const std::string& dir) {
        for (const char* name : kVars) {
            const char* v = std::getenv(name);
            // An unset variable is kept as nullopt, which is different from one set to an empty
            // string, so the destructor can unset it again.
            saved_.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
            setenv(name, dir.c_str(), 1);
        }
        // The search directories are set again only after all the variables have changed; the
        // destructor keeps the same order.
        Font::SetSearchDirectories({});
    }
    ~FontSearch() {
        // saved_ was filled in the order of kVars, so the same index pairs a name with its old
        // value.
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (saved_[i])
                setenv(kVars[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVars[i]);
        }
        Font::SetSearchDirectories({});
    }

  private:
    static constexpr const char* kVars[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME", "PK_FONT_DIR"};
    std::vector<std::optional<std::string>> saved_;
};
}  // namespace

TEST_F(TextTest, TheSystemFontIsFound) {
    ASSERT_TRUE(Font::available()) << "install fonts-dejavu-core (scripts/deps)";
    EXPECT_EQ(std::filesystem::path(Font::path(FontStyle::Normal)).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(std::filesystem::path(Font::path(FontStyle::Bold)).filename(), "DejaVuSans-Bold.ttf");
    EXPECT_GT(Font::Measure("Wide", 40, FontStyle::Bold), Font::Measure("Wide", 40, FontStyle::Normal));
}

TEST_F(TextTest, TheFontFolderCanBeOverridden) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(dataDir()) / "fonts";
    fs::create_directories(dir);
    // Only the regular face is copied, so the bold lookup below has no bold file in this folder.
    fs::copy_file(Font::path(FontStyle::Normal), dir / "DejaVuSans.ttf");
    {
        FontSearch none((fs::path(dataDir()) / "nowhere").string());
        // The constructor has already saved the old PK_FONT_DIR, so its destructor undoes this
        // change too, and the check after the block sees the usual font again.
        setenv("PK_FONT_DIR", dir.c_str(), 1);
        Font::SetSearchDirectories({});
        EXPECT_EQ(fs::path(Font::path(FontStyle::Normal)), dir / "DejaVuSans.ttf");
        EXPECT_EQ(fs::path(Font::path(FontStyle::Bold)), dir / "DejaVuSans.ttf");  // bold falls back
    }
    EXPECT_NE(fs::path(Font::path(FontStyle::Normal)).parent_path(), dir);
}

TEST_F(TextTest, PreferredSizesGrowWithTheTextAndItsWrapping) {
    Text* t = MakeText("Hello", {0, 0, 1000, 100}, 40);
    const float oneLine = t->preferredHeight();
    EXPECT_NEAR(oneLine, 40 * 1.17f, 4.f);
    EXPECT_GT(t->preferredWidth(), 40 * 2.f);
    EXPECT_LT(t->preferredWidth(), 40 * 4.f);
    t->text = "Hello Hello Hello";
    const float wide = t->preferredWidth();
    // Two words and one space take less than 2/3 of the full width, so 0.7 holds two words but not
    // three.
    t->rectTransform()->SetSizeDelta({wide * 0.7f, 80});  // room for two words a line
    EXPECT_EQ(t->block().lineCount(), 2);
    EXPECT_NEAR(t->preferredHeight(), 2 * oneLine, 3.f);
    EXPECT_FLOAT_EQ(t->preferredWidth(), wide);   // unwrapped width does not depend on the rectangle
    // Two lines need about 2 × 46.8 = 94 units, more than the 80 available. The line count stays 2
    // either way; only the visible count follows the overflow mode.
    EXPECT_EQ(t->block().visibleLineCount(), 1);  // 80 units hold one line of 40, not two
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t->block().visibleLineCount(), 2);
}

TEST_F(TextTest, DrawsAlignedWithTagColoursAndGroupAlpha) {
    const float w = BlockWidth(80);
    // Guards the samples below: a very narrow block would put them too close to the glyph edges to
    // mean anything.
    ASSERT_GT(w, 20.f);
    Text* left =
        MakeText(std::string("<color=red>") + kBlock + "</color>" + kBlock, {100, 100, 600, 200}, 80);
    Text* right = MakeText(std::string(kBlock) + kBlock, {100, 400, 600, 200}, 80, TextAnchor::MiddleRight);
    ::Image f = Capture();
    // The vertical middles of the two rectangles: 100 + 200 / 2 and 400 + 200 / 2. Samples at 0.5,
    // 1.5 and 2.5 block widths from the aligned edge hit the first block, the second, and the
    // empty space past both. The right-aligned text is measured back from its right edge at 100 +
    // 600 = 700.
    const int y = 200, y2 = 500;
    EXPECT_EQ(f.GetPixel(100 + static_cast<int>(w / 2), y), kRed);
    EXPECT_EQ(f.GetPixel(100 + static_cast<int>(w * 1.5f), y), kBlue);
    EXPECT_EQ(f.GetPixel(100 + static_cast<int>(w * 2.5f), y), kBlack);
    EXPECT_EQ(f.GetPixel(700 - static_cast<int>(w / 2), y2), kBlue);
    EXPECT_EQ(f.GetPixel(700 - static_cast<int>(w * 2.5f), y2), kBlack);

    // A group fades both; the tag keeps its own colour whatever the text's colour.
    left->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    left->color = Color::green();
    right->SetEnabled(false);
    f = Capture();
    const Color32 tagged = f.GetPixel(100 + static_cast<int>(w / 2), y);
    const Color32 own = f.GetPixel(100 + static_cast<int>(w * 1.5f), y);
    // Half of 255 over black is 127.5, so either rounding is accepted. The zero checks show that
    // neither block takes on the other's colour.
    EXPECT_NEAR(tagged.r, 128, 1);
    EXPECT_EQ(tagged.g, 0);
    EXPECT_NEAR(own.g, 128, 1);
    EXPECT_EQ(own.r, 0);
    EXPECT_EQ(f.GetPixel(700 - static_cast<int>(w / 2), y2), kBlack);
}

TEST_F(TextTest, WithoutAFontNothingIsDrawnButTextsStillMeasure) {
    FontSearch none((std::filesystem::path(dataDir()) / "nowhere").string());
    EXPECT_FALSE(Font::available());
    EXPECT_TRUE(Logged("not found"));
    // Without a font each letter counts as 0.55 of the font size, here 11 × 4 = 44.
    EXPECT_FLOAT_EQ(Font::Measure("abcd", 20, FontStyle::Normal), 0.55f * 20 * 4);
    Text* t = MakeText(std::string(kBlock) + kBlock, {100, 100, 600, 200}, 80);
    EXPECT_NEAR(t->preferredHeight(), 80 * 1.17f, 1.f);
    EXPECT_GT(t->preferredWidth(), 0.f);
    // This point lies inside the text's rectangle at its middle height, near the left edge where
    // the first block would start.
    EXPECT_EQ(Capture().GetPixel(130, 200), kBlack);
    EXPECT_EQ(ErrorCount(), 0u);
}
