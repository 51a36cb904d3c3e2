/*
 * Runs the file helpers against a real folder and checks the results both through the helpers and
 * through direct file system calls. Paths are resolved first, so a refused path never reaches the
 * disk. Writes go to a temporary file that is renamed over the target, which is why the tests look
 * at directory listings, open descriptors and modes as well as content. Expected absence is quiet,
 * while refusals and failures are logged as errors.
 */
#include "engine/storage/DataFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {
class DataFilesTest : public HeadlessFixture {
  protected:
    // Lists one level only. Directory iteration has no fixed order, so the names are sorted before
    // they are compared.
    std::vector<std::string> Names(const std::string& dir) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};
}  // namespace

TEST_F(DataFilesTest, RelativePathsLiveInTheDataFolderAndAbsoluteOnesAreUsedAsGiven) {
    EXPECT_EQ(DataFiles::Resolve("cache/a.png"), dataDir() + "/cache/a.png");
    EXPECT_EQ(DataFiles::Resolve(dataDir() + "/b"), dataDir() + "/b");

    // Zero bytes in the middle and at the end would expose any handling of the data as C strings.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(DataFiles::WriteBytes("cache/deep/a.bin", bytes));  // parents are created
    EXPECT_TRUE(fs::exists(dataDir() + "/cache/deep/a.bin"));
    EXPECT_TRUE(DataFiles::Exists("cache/deep/a.bin"));
    EXPECT_EQ(DataFiles::ReadBytes(dataDir() + "/cache/deep/a.bin"), bytes);

    ASSERT_TRUE(DataFiles::WriteText(dataDir() + "/policy.txt", "line one\nline two"));
    EXPECT_EQ(DataFiles::ReadText("policy.txt"), "line one\nline two");
    ASSERT_TRUE(DataFiles::WriteText("empty.txt", ""));
    // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
    // one.
    EXPECT_EQ(DataFiles::ReadText("empty.txt"), "");

    EXPECT_FALSE(DataFiles::Exists("missing.txt"));
    EXPECT_EQ(DataFiles::ReadBytes("missing.txt"), std::nullopt);
    EXPECT_TRUE(DataFiles::CreateDirectory("cache/images/x"));
    EXPECT_TRUE(fs::is_directory(dataDir() + "/cache/images/x"));
    EXPECT_TRUE(DataFiles::CreateDirectory("cache/images/x"));  // already there
    // Looking for missing files and creating an existing folder are ordinary outcomes and log no
    // error.
    EXPECT_EQ(ErrorCount(), 0u);
}

// A reader that opened the old file keeps seeing all of it: the new content arrives under a new inode by
// rename, never by rewriting the old file in place. No temporary file is left behind.
TEST_F(DataFilesTest, WritingReplacesTheFileAtomically) {
    ASSERT_TRUE(DataFiles::WriteText("save.json", "old content"));
    // The open descriptor holds on to the old inode even after its name points to the new file.
    int reader = ::open((dataDir() + "/save.json").c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(DataFiles::WriteText("save.json", "new"));

    char buf[64] = {};
    // If the file had been rewritten in place, this read would return "new" or a mixture.
    ssize_t n = ::pread(reader, buf, sizeof buf, 0);
    ::close(reader);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), "old content");
    EXPECT_EQ(DataFiles::ReadText("save.json"), "new");
    EXPECT_EQ(Names(dataDir()), (std::vector<std::string>{"save.json"}));
}

TEST_F(DataFilesTest, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
    ASSERT_TRUE(DataFiles::CreateDirectory("taken/inside"));  // a non-empty folder cannot be renamed over
    // The temporary file can be written, so the failure comes at the rename. That is the point
    // where cleaning up could be forgotten.
    EXPECT_FALSE(DataFiles::WriteText("taken", "text"));
    EXPECT_TRUE(fs::is_directory(dataDir() + "/taken/inside"));
    EXPECT_EQ(Names(dataDir()), (std::vector<std::string>{"taken"}));
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(DataFilesTest, OwnerOnlyFilesHaveMode0600) {
    ASSERT_TRUE(DataFiles::WriteText("secret", "s", FileAccess::OwnerOnly));
    struct stat st {};
    ASSERT_EQ(::stat((dataDir() + "/secret").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Replacing keeps it private.
    ASSERT_TRUE(DataFiles::WriteText("secret", "t", FileAccess::OwnerOnly));
    ASSERT_EQ(::stat((dataDir() + "/secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DataFilesTest, DeleteRecursiveRemovesAFolderWithEverythingBelowIt) {
    ASSERT_TRUE(DataFiles::WriteText("cache/a.png", "a"));
    ASSERT_TRUE(DataFiles::WriteText("cache/sub/b.png", "b"));
    ASSERT_TRUE(DataFiles::CreateDirectory("cache/empty"));
    ASSERT_TRUE(DataFiles::WriteText("keep.txt", "k"));

    EXPECT_TRUE(DataFiles::DeleteRecursive("cache"));
    EXPECT_FALSE(DataFiles::Exists("cache"));
    EXPECT_TRUE(DataFiles::Exists("keep.txt"));
    // The call promises that the path is gone afterwards, so a path that never existed counts as
    // success.
    EXPECT_TRUE(DataFiles::DeleteRecursive("cache"));  // already gone
    EXPECT_TRUE(DataFiles::DeleteRecursive("keep.txt"));
    EXPECT_FALSE(DataFiles::Exists("keep.txt"));
    EXPECT_EQ(ErrorCount(), 0u);
}

// The data folder is a subfolder here, so a path that climbs out would reach "victim" beside it.
TEST_F(DataFilesTest, PathsThatClimbOutAreRefusedByEveryOperation) {
    const std::string victim = dataDir() + "/victim";
    // The victim is written before the data folder moves down to "data", while its path is still
    // inside.
    ASSERT_TRUE(DataFiles::WriteText(victim + "/file.txt", "precious"));
    Application::SetPersistentDataPath(dataDir() + "/data");

    // "cache/.." does not leave the data folder but names the folder itself, and is refused too:
    // deleting it recursively would take everything. The absolute path shows that starting inside
    // the folder is not enough.
    const std::vector<std::string> paths = {"../victim",
                                            "../victim/file.txt",
                                            "a/../../victim/file.txt",
                                            "cache/..",
                                            "..",
                                            dataDir() + "/data/../victim/file.txt",
                                            ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Log::Capture capture;
        EXPECT_EQ(DataFiles::Resolve(path), "");
        EXPECT_FALSE(DataFiles::Exists(path));
        EXPECT_EQ(DataFiles::ReadText(path), std::nullopt);
        EXPECT_FALSE(DataFiles::WriteText(path, "overwritten"));
        EXPECT_FALSE(DataFiles::CreateDirectory(path));
        EXPECT_FALSE(DataFiles::DeleteRecursive(path));
        EXPECT_EQ(DataFiles::KeepAside(path), "");
        // Seven operations run above, and each one must log exactly one error of its own.
        EXPECT_EQ(capture.Count(LogLevel::Error), 7u);
    }
    EXPECT_EQ(DataFiles::ReadText(victim + "/file.txt"), "precious");
    EXPECT_EQ(Names(victim), (std::vector<std::string>{"file.txt"}));
    // Refusal comes before any parent folder is created, so even the data folder does not exist
    // yet.
    EXPECT_FALSE(fs::exists(dataDir() + "/data"));
}

TEST_F(DataFilesTest, KeepAsideMovesTheFileToAFreshName) {
    ASSERT_TRUE(DataFiles::WriteText("settings.db", "first"));
    // The returned path is the only sure way to find the file again, since the end of the name is
    // chosen by the call.
    std::string a = DataFiles::KeepAside("settings.db");
    ASSERT_TRUE(DataFiles::WriteText("settings.db", "second"));
    std::string b = DataFiles::KeepAside("settings.db");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Two calls in quick succession must not share a name, or the second would overwrite the first
    // copy.
    EXPECT_NE(a, b);
    EXPECT_TRUE(fs::path(a).filename().string().starts_with("settings.db.damaged-"));
    EXPECT_EQ(DataFiles::ReadText(a), "first");
    EXPECT_EQ(DataFiles::ReadText(b), "second");
    EXPECT_FALSE(DataFiles::Exists("settings.db"));
}
