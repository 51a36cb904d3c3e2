/*
 * Follows the desktop attribution from Start to its answer, both through its two events and
 * through the text it leaves in the log. The fixture subscribes to both events and gathers them in
 * one list, where a prefix tells received data from a failure. Answers come a frame after Start,
 * so the tests step before reading the list. The developer key must not turn up in the event log
 * or in the captured messages.
 */
#include "platform/DesktopAttribution.h"

#include <gtest/gtest.h>

#include "engine/storage/DataFiles.h"
#include "platform/EventLog.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

constexpr const char* kDevKey = "Qz7kP2mN8vX4cT1bR6yH9w";

class DesktopAttributionTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        // The base set-up builds the engine whose attribution service is fetched next. Subscribing
        // here, before a test calls Start, means no answer is missed.
        HeadlessFixture::SetUp();
        IAttributionSdk& sdk = Platform::Attribution();
        sdk.conversionDataReceived.Add([this](const std::string& data) { seen.push_back("data:" + data); });
        sdk.conversionDataFailed.Add([this](const std::string& error) { seen.push_back("failed:" + error); });
    }
    std::string LogText() const { return DataFiles::ReadText(EventLog::kFileName).value_or(""); }
    bool KeyWrittenAnywhere() const {
        if (LogText().find(kDevKey) != std::string::npos) return true;
        for (const LogLine& line : log().lines())
            if (line.text.find(kDevKey) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> seen;
};

TEST_F(DesktopAttributionTest, StartReportsAnOrganicInstallNextFrameAndNeverWritesTheKey) {
    IAttributionSdk& sdk = Platform::Attribution();
    sdk.Start("com.example.planetkeep", kDevKey);
    sdk.SetCurrencyCode("EUR");
    sdk.SetCustomerUserId("0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(sdk.started());
    EXPECT_TRUE(seen.empty());
    Step();
    EXPECT_EQ(seen,
              std::vector<std::string>{std::string("data:") + DesktopAttribution::kOrganicConversionData});

    const std::string text = LogText();
    // Searching the raw text also fixes the order of the fields and the lack of spaces between
    // them, which a parsed comparison would let pass.
    EXPECT_NE(text.find(R"("event":"start","appId":"com.example.planetkeep")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"currency_code","code":"EUR")"), std::string::npos);
    EXPECT_NE(text.find(R"("id":"0123456789abcdef0123456789abcdef")"), std::string::npos);
    EXPECT_NE(text.find(R"("event":"conversion")"), std::string::npos);
    EXPECT_FALSE(KeyWrittenAnywhere());
}

TEST_F(DesktopAttributionTest, StartsOnceOnly) {
    IAttributionSdk& sdk = Platform::Attribution();
    sdk.Start("app", kDevKey);
    sdk.Start("app", kDevKey);
    // Half a second gives a second answer time to show up, if the repeated Start had caused one.
    Advance(0.5f);
    EXPECT_EQ(seen.size(), 1u);
    const std::string text = LogText();
    // The first and the last match are at the same place, so the start line is not there twice.
    EXPECT_EQ(text.find(R"("event":"start")"), text.rfind(R"("event":"start")"));
}

TEST_F(DesktopAttributionTest, MissingIdOrKeyDoesNotStart) {
    for (auto [appId, key] : {std::pair{"", kDevKey}, std::pair{"app", ""}}) {
        // Both rounds use the same service and the same list, so the first failure has to go
        // before the second is counted.
        seen.clear();
        Platform::Attribution().Start(appId, key);
        Step();
        EXPECT_FALSE(Platform::Attribution().started());
        ASSERT_EQ(seen.size(), 1u);
        // rfind with position 0 can only match at the very start, which makes this a prefix test.
        EXPECT_EQ(seen[0].rfind("failed:missing ", 0), 0u) << seen[0];
    }
    EXPECT_EQ(LogText().find(R"("event":"start")"), std::string::npos);
    EXPECT_FALSE(KeyWrittenAnywhere());
}

}  // namespace
