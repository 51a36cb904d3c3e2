/*
 * Sends events through the desktop analytics, then reads the log file back as JSON to see what
 * reached the disk. ReadLog looks the file up at the time of the call, so its result follows the
 * data folder then in force. The tests cover the fields written, appending by a later run, awkward
 * text, the size limit and a change of folder. Exact line counts rely on the fixture starting with
 * a fresh folder.
 */
#include "platform/DesktopAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFiles.h"
#include "platform/EventLog.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// The log's lines, each parsed; a line that is not JSON fails the test.
std::vector<nlohmann::json> ReadLog() {
    std::vector<nlohmann::json> lines;
    // A log that does not exist yet reads as empty text and gives an empty list, not a failure.
    std::string text = DataFiles::ReadText(EventLog::kFileName).value_or("");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "every line ends in a newline";
        // Without this break, npos + 1 would wrap to 0 and the loop would start again from the
        // first line for ever.
        if (end == std::string::npos) break;
        // The false turns off exceptions, so a bad line comes back as discarded and is reported
        // with its text while the later lines are still read.
        auto line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        EXPECT_FALSE(line.is_discarded()) << text.substr(start, end - start);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

class DesktopAnalyticsTest : public HeadlessFixture {};

TEST_F(DesktopAnalyticsTest, SessionsAndEventsAreLinesOfTheLocalLog) {
    IAnalyticsSdk& analytics = Platform::Analytics();
    analytics.StartSession();
    analytics.LogEvent("ADs", "RV", "rv-unit", 1);
    analytics.LogEvent("stage_info", "clear", "12", 1);

    auto lines = ReadLog();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["source"], "analytics");
    EXPECT_EQ(lines[0]["event"], "session_start");
    EXPECT_EQ(lines[1]["event"], "event");
    EXPECT_EQ(lines[1]["category"], "ADs");
    EXPECT_EQ(lines[1]["action"], "RV");
    EXPECT_EQ(lines[1]["label"], "rv-unit");
    EXPECT_EQ(lines[1]["value"], 1);
    EXPECT_EQ(lines[2]["label"], "12");
    EXPECT_TRUE(lines[2]["time"].get<std::string>().ends_with("Z"));
}

TEST_F(DesktopAnalyticsTest, ALaterRunAppendsToWhatIsThere) {
    DesktopAnalytics().LogEvent("New User", "Enter", "5/1/2024", 1);
    Platform::ResetAll();
    // Emptied before the next assignment, so the old engine is gone before the new one is built.
    engine.reset();
    engine = std::make_unique<Engine>();  // a new run, a new log object
    Platform::Analytics().LogEvent("Old User", "Enter", "5/2/2024", 1);
    auto lines = ReadLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["category"], "New User");
    EXPECT_EQ(lines[1]["category"], "Old User");
}

TEST_F(DesktopAnalyticsTest, AwkwardTextStaysOneValidLine) {
    // An unescaped newline in the second label would split its line, and the count of four would
    // no longer hold.
    const std::string labels[] = {"quote \" and \\ backslash", "two\nlines", "bad utf-8 \xff\xfe end",
                                  "{\"x\":1}"};
    for (const std::string& label : labels) Platform::Analytics().LogEvent("in_app", "purchase", label, 1);
    auto lines = ReadLog();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["label"], labels[0]);
    EXPECT_EQ(lines[1]["label"], labels[1]);
    // Only the prefix is compared, because JSON text is UTF-8 and cannot carry the two bad bytes
    // as they were.
    EXPECT_TRUE(lines[2]["label"].get<std::string>().starts_with("bad utf-8 "));
    EXPECT_EQ(lines[3]["label"], labels[3]);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DesktopAnalyticsTest, TheLogKeepsItsNewestWholeLinesWithinItsLimit) {
    EventLog log(400);
    for (int i = 0; i < 20; ++i) log.Append("analytics", "event", {{"value", int64_t{i}}});
    auto text = DataFiles::ReadText(EventLog::kFileName).value_or("");
    EXPECT_LE(text.size(), 400u);
    auto lines = ReadLog();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["value"], 19);
    // Values that rise by one up to 19 show that lines were dropped from the old end only, with no
    // gap in the middle.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["value"], lines[i - 1]["value"].get<int>() + 1);
}

TEST_F(DesktopAnalyticsTest, TheLogFollowsTheDataFolder) {
    Platform::Analytics().LogEvent("a", "b", "first folder", 1);
    // Lies inside dataDir(), so the fixture's clean-up removes it too.
    const std::string other = dataDir() + "/other";
    Application::SetPersistentDataPath(other);
    Platform::Analytics().LogEvent("a", "b", "second folder", 1);
    auto lines = ReadLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["label"], "second folder");
    Application::SetPersistentDataPath(dataDir());
}

}  // namespace
