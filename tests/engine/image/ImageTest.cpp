/*
 * Covers decoding, encoding, saving and loading PNG images, and the limits on pixel access. Pixels
 * are compared after a trip through memory or a temporary file, and bad input must give an empty
 * result with a reason. The fixed bytes check decoding independently of the encoder, since a
 * mistake shared by both directions would cancel out in a round trip.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
// A 2 × 2 PNG written by another encoder: top row red, green; bottom row blue, half-transparent white.
const uint8_t kTwoByTwo[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                             0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                             0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44,
                             0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34,
                             0x08, 0x34, 0x00, 0x00, 0x49, 0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00,
                             0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kHalfWhite{255, 255, 255, 128};

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}
}  // namespace

TEST(ImageTest, DecodeKeepsTheBottomRowFirst) {
    std::string error;
    auto img = Image::Decode(kTwoByTwo, &error);
    ASSERT_TRUE(img) << error;
    ASSERT_EQ(img->width(), 2);
    ASSERT_EQ(img->height(), 2);
    // Index x + y × width, row 0 at the bottom.
    EXPECT_EQ(img->pixels()[0], kBlue);
    EXPECT_EQ(img->pixels()[1], kHalfWhite);
    EXPECT_EQ(img->GetPixel(0, 1), kRed);
    EXPECT_EQ(img->GetPixel(1, 1), kGreen);
}

TEST(ImageTest, EncodedPngDecodesToTheSamePixels) {
    Image img(3, 2);
    // The image is not square and the pixels are not placed symmetrically, so swapped dimensions
    // or a flipped row order would show in the comparison.
    img.SetPixel(0, 0, kRed);
    img.SetPixel(2, 0, kGreen);
    img.SetPixel(1, 1, kHalfWhite);
    auto png = img.EncodePng();
    ASSERT_FALSE(png.empty());
    auto back = Image::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), img.pixels());
}

TEST(ImageTest, SavedFileLoadsBack) {
    auto img = Image::Decode(kTwoByTwo);
    ASSERT_TRUE(img);
    std::string path = TempPath("planetkeep-image-test.png");
    std::string error;
    ASSERT_TRUE(img->SavePng(path, &error)) << error;
    auto back = Image::Load(path, &error);
    // Removed before the assertion, which leaves the test on failure and would otherwise leave the
    // file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels(), img->pixels());
}

TEST(ImageTest, BadInputGivesNoneAndAReason) {
    const uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::string error;
    EXPECT_FALSE(Image::Decode(garbage, &error));
    EXPECT_FALSE(error.empty());

    // A PNG cut short in its pixel data.
    error.clear();
    EXPECT_FALSE(Image::Decode(std::span<const uint8_t>(kTwoByTwo, 50), &error));
    EXPECT_FALSE(error.empty());

    error.clear();
    EXPECT_FALSE(Image::Decode({}, &error));
    EXPECT_FALSE(error.empty());

    error.clear();
    EXPECT_FALSE(Image::Load(TempPath("planetkeep-no-such-file.png"), &error));
    // The reason has to name the path, so that a log line alone tells which file failed.
    EXPECT_NE(error.find("planetkeep-no-such-file.png"), std::string::npos);
}

TEST(ImageTest, WritingWhereNoFileCanBeMadeFails) {
    Image img(1, 1, kRed);
    std::string error;
    // The folders in the path do not exist and saving must not quietly create them. The check on
    // an image without pixels further down uses a folder that does exist, so there the image
    // itself is refused.
    EXPECT_FALSE(img.SavePng(TempPath("planetkeep-no-such-dir/x/y.png"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image().SavePng(TempPath("planetkeep-empty.png"), &error));
}

TEST(ImageTest, OutOfRangePixelsAreIgnored) {
    Image img(2, 2, kRed);
    // With the index x + y × width, these would land on -1, 4 and 4, outside the four pixels
    // stored.
    img.SetPixel(-1, 0, kBlue);
    img.SetPixel(2, 1, kBlue);
    img.SetPixel(0, 2, kBlue);
    for (const Color32& p : img.pixels()) EXPECT_EQ(p, kRed);
    // Reading outside the image gives a default colour instead of failing.
    EXPECT_EQ(img.GetPixel(5, 5), Color32{});
}
