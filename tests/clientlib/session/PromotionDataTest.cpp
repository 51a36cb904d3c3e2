/*
 * Checks how a server reply is read into static promotion data: what each key yields, what a later
 * reply replaces, and how wrong types and damaged JSON are taken. The data outlives a single test,
 * so the fixture resets it before and after each one. It also sets the app version, which the
 * forced update is decided against.
 */
#include "clientlib/session/PromotionData.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/HeadlessFixture.h"

namespace {
using Zorvan::PromotionData;
using Zorvan::PromotionType;
using json = nlohmann::json;

class PromotionDataTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PromotionData::Reset();
        Zorvan::Config::APP_VERSION = "1.2";
    }
    void TearDown() override {
        PromotionData::Reset();
        Zorvan::Config::APP_VERSION.clear();
        HeadlessFixture::TearDown();
    }
};

TEST_F(PromotionDataTest, ReadsEachKeyAndKeepsWhatAReplyLeavesOut) {
    PromotionData::setData(json::parse(R"({"badgePool":[{"gameId":4.9,"iconUrl":"i","storeUrl":"s"}],
        "cp":{"gameId":12,"type":"video","resourceUrls":["a","b"],"storeUrl":"st","rid":3},
        "interstitialInterval":30,"extraData":{"k":1},"fuVersion":"1.5","fuTargetVersion":"1.2"})"));
    ASSERT_EQ(PromotionData::badgePool.size(), 1u);
    // The fraction is cut off, not rounded: 4.9 gives 4.
    EXPECT_EQ(PromotionData::badgePool[0].gameId, 4);
    EXPECT_EQ(PromotionData::crossPromotionData.gameId, 12);
    EXPECT_EQ(PromotionData::crossPromotionData.type, PromotionType::IMAGE) << "video reads as an image";
    EXPECT_EQ(PromotionData::crossPromotionData.resourceUrl, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(PromotionData::crossPromotionData.rId, 3);
    EXPECT_EQ(PromotionData::interstitialInterval, 30);
    // The app version from SetUp, "1.2", equals fuTargetVersion, so the update is forced.
    // latestVer is taken from fuVersion.
    EXPECT_EQ(*PromotionData::forceUpdate,
              json::parse(R"({"isUpdate":true,"targetVer":"1.2","latestVer":"1.5"})"));

    // Sent without a reset in between, to show which values survive. The promotion is cleared
    // because "cp" is missing, the interval stays at 30 because -3 is refused, and the extra data
    // and forced update stay because their keys are absent.
    PromotionData::setData(json::parse(R"({"badgePool":[],"interstitialInterval":-3})"));
    EXPECT_EQ(PromotionData::badgePool.size(), 1u) << "an empty pool keeps the previous one";
    EXPECT_TRUE(PromotionData::isPromotionDataNull()) << "the promotion is reset by every reply";
    EXPECT_EQ(PromotionData::interstitialInterval, 30);
    EXPECT_TRUE(Logged("Interstitial interval has NOT valid range."));
    EXPECT_EQ((*PromotionData::extraData)["k"], 1);
    EXPECT_TRUE(PromotionData::forceUpdate.has_value());
}

TEST_F(PromotionDataTest, WrongTypesReadAsAbsentAndNothingThrows) {
    struct Case {
        const char* name;
        const char* reply;
    };
    // All of these are valid JSON with the wrong shape, so parsing succeeds and the reader itself
    // must cope. Numbers such as 1e300 need a range check before conversion, since casting a
    // double that does not fit an int is undefined.
    const Case cases[] = {
        {"pool is an object", R"({"badgePool":{"gameId":1}})"},
        {"pool entries are not objects", R"({"badgePool":[1,"x",null,[]]})"},
        {"cp is a text", R"({"cp":"x"})"},
        {"cp fields of wrong types", R"({"cp":{"gameId":"12","type":5,"resourceUrls":"a","rid":[1]}})"},
        {"numbers out of range", R"({"cp":{"gameId":1e300,"rid":-1e300},"interstitialInterval":1e40})"},
        {"fu versions are numbers", R"({"fuVersion":1.5,"fuTargetVersion":1.2})"},
        {"null everywhere", R"({"badgePool":null,"cp":null,"interstitialInterval":null,"extraData":null})"},
    };
    for (const Case& c : cases) {
        PromotionData::Reset();
        PromotionData::setData(json::parse(c.reply));
        EXPECT_TRUE(PromotionData::badgePool.empty()) << c.name;
        // Leaves open whether a plain text such as "a" is read as no address or as one.
        EXPECT_LT(PromotionData::crossPromotionData.resourceUrl.size(), 2u) << c.name;
    }
    PromotionData::Reset();
    PromotionData::setData(json::parse(R"({"cp":{"gameId":"12"}})"));
    EXPECT_EQ(PromotionData::crossPromotionData.gameId, 0) << "a present cp with a text id reads id 0";
    PromotionData::setData(json::parse(R"({"fuVersion":1.5,"fuTargetVersion":1.2})"));
    // The result is still present, with isUpdate false, even though the number 1.2 looks like the
    // app version.
    EXPECT_EQ((*PromotionData::forceUpdate)["isUpdate"], false) << "versions that are not texts never force";
}

TEST_F(PromotionDataTest, RandomDamageToAGoodReplyNeverBreaksTheReader) {
    const std::string good = R"({"badgePool":[{"gameId":4,"iconUrl":"i","storeUrl":"s"}],"cp":{"gameId":12,)"
                             R"("type":"slide","resourceUrls":["a"],"rid":3},"interstitialInterval":30,)"
                             R"("extraData":{"k":[1,2]},"fuVersion":"1.5","fuTargetVersion":"1.2"})";
    // The fixed seed produces the same edits on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    // Drawn from characters that JSON itself uses, so that a fair share of the damaged texts still
    // parses and reaches the reader.
    const std::string alphabet = "{}[]\":,0123456789.-eE truefalsn\\u";
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string s = good;
        int edits = 1 + static_cast<int>(rng() % 4);
        // Deletions could empty the text, and the remainder by its size would then divide by zero.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0:
                    // Removes one to three characters; near the end erase simply stops at the last
                    // one.
                    s.erase(at, 1 + rng() % 3);
                    break;
                case 1:
                    s.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                default:
                    s[at] = alphabet[rng() % alphabet.size()];
                    break;
            }
        }
        // With false as the third argument a bad text gives a discarded value instead of an
        // exception, so an exception in this loop points to setData.
        json reply = json::parse(s, nullptr, false);
        if (reply.is_discarded()) continue;
        ++parsed;
        // The data is not reset between rounds, so each reply is also read on top of what earlier
        // ones left.
        PromotionData::setData(reply);  // must not throw or crash, whatever parsed
    }
    // Keeps the test from passing emptily: more than 100 of the 3000 texts must have reached the
    // reader.
    EXPECT_GT(parsed, 100);
}
}  // namespace
