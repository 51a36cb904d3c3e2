/*
 * Checks how text files and object templates are looked up by path, and that log lines reach a
 * file. The fixture points the data root at its own folder and writes one small JSON file there
 * for the text lookups.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/HeadlessFixture.h"

namespace {
class ResourcesTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The data root is static, so the old one is kept here and put back in TearDown.
        savedRoot = Resources::dataRoot();
        Resources::SetDataRoot(dataDir());
        std::filesystem::create_directories(dataDir() + "/Json");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(dataDir() + "/Json/Shop.json") << "{\"a\":1}";
    }
    void TearDown() override {
        Resources::SetDataRoot(savedRoot);
        HeadlessFixture::TearDown();
    }
    std::string savedRoot;
};
}  // namespace

TEST_F(ResourcesTest, TextResourcesResolveUnderTheDataFolderOnly) {
    EXPECT_EQ(Resources::LoadText("Json/Shop").value_or(""), "{\"a\":1}");
    // The extension is optional: both spellings reach the same file.
    EXPECT_EQ(Resources::LoadText("Json/Shop.json").value_or(""), "{\"a\":1}");
    EXPECT_FALSE(Resources::LoadText("Json/Missing"));
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
    EXPECT_TRUE(Logged("Refused resource path"));
}

TEST_F(ResourcesTest, TemplatesAreFoundByPathAndMissingOnesInstantiateNothing) {
    Resources::Register("Prefabs/Shooters/Test",
                        Template{.build = [](GameObject& g) { g.tag = "MyShooter"; }});
    const Template* t = Resources::Load("Prefabs/Shooters/Test");
    ASSERT_NE(t, nullptr);
    // The template was registered without a name and takes the last part of its path.
    EXPECT_EQ(t->name, "Test");
    GameObject* a = Instantiate(t);
    GameObject* b = Instantiate(t, Vector3{1, 2, 0}, 45.f);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->tag, "MyShooter");
    EXPECT_NEAR(b->transform()->position().y, 2.f, 1e-5);
    EXPECT_EQ(Resources::Paths("Prefabs/Shooters/"), (std::vector<std::string>{"Prefabs/Shooters/Test"}));
    // Load gives null for an unknown path, and Instantiate passes that on as null.
    EXPECT_EQ(Instantiate(Resources::Load("Prefabs/Shooters/None")), nullptr);
    Resources::Clear();
}

TEST_F(ResourcesTest, LogLinesAlsoGoToTheLogFile) {
    std::string path = dataDir() + "/game.log";
    ASSERT_TRUE(Log::SetFile(path));
    Log::Warning("low fuel");
    Log::SetFile("");
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Warning: low fuel");
}
