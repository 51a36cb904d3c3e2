/*
 * Checks where each kind of log line ends up: standard output, standard error, the log file and an
 * in-memory capture. A table pairs each writing function with the exact text expected in each
 * place, and a second test shows that quiet mode silences the terminal but not the capture.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/HeadlessFixture.h"

namespace {

class LogTest : public HeadlessFixture {
  protected:
    // Log settings are static and outlive a test, so quiet mode is put back to the run's default:
    // on, unless PK_TEST_VERBOSE is set.
    void TearDown() override {
        Log::SetFile("");
        Log::SetQuiet(std::getenv("PK_TEST_VERBOSE") == nullptr);
        HeadlessFixture::TearDown();
    }
};

// The trace stays in the file; the terminal gets what the player reads and what went wrong.
TEST_F(LogTest, EachKindOfLineGoesWhereItsReaderIs) {
    struct Case {
        const char* name;
        void (*write)(std::string_view);
        const char* out;
        const char* err;
        const char* file;
    };
    const Case cases[] = {
        {"info", &Log::Info, "", "", "trace\n"},
        {"warning", &Log::Warning, "", "Warning: trace\n", "Warning: trace\n"},
        {"error", &Log::Error, "", "Error: trace\n", "Error: trace\n"},
        {"out", &Log::Out, "trace\n", "", "trace\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dataDir() + "/" + c.name + ".log";
        ASSERT_TRUE(Log::SetFile(path));
        // Quiet mode would leave both terminal columns empty, whatever the kind of line.
        Log::SetQuiet(false);
        Log::Capture capture;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        c.write("trace");
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        Log::SetFile("");
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
        std::stringstream file;
        // Reads the whole file, final newline included, so an extra line would fail the comparison
        // too.
        file << std::ifstream(path).rdbuf();
        EXPECT_EQ(file.str(), c.file);
        EXPECT_TRUE(capture.Contains("trace")) << "captured whatever the kind";
    }
}

TEST_F(LogTest, QuietKeepsTheTerminalEmpty) {
    Log::SetQuiet(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Out("outcome");
    // Even an error stays off the terminal when quiet.
    Log::Error("broken");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(Logged("outcome"));
    EXPECT_TRUE(Logged("broken"));
}

}  // namespace
