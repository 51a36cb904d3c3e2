// The launcher icons: every record of the shooter catalogues finds a picture at the path it names, and a
// damaged or missing catalogue costs only its own icons.
#include "content/art/ShooterIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalogue/JsonParser.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Resources is shared by the whole process, so each test puts back the data root it found.
class ShooterIconsTest : public HeadlessFixture {
  protected:
    void TearDown() override {
        // The root is restored before Clear, so nothing registered under a test's temporary root
        // stays for the next test.
        Resources::SetDataRoot(savedRoot);
        Resources::Clear();
        HeadlessFixture::TearDown();
    }
    // Read while the fixture is constructed, which is before SetUp and before a test can change
    // the root.
    const std::string savedRoot = Resources::dataRoot();
};

TEST_F(ShooterIconsTest, EveryShooterRecordFindsItsIcon) {
    ShooterIcons::Register();
    auto* parser = MakeWith<JsonParser>("JsonParser");
    const char* catalogues[] = {"Shooter_Main", "Shooter_Side", "Shooter_SideBottom", "Shooter_Bottom"};
    for (int i = 0; i < 4; ++i) {
        // The loop index is passed along with the catalogue's name, so the order of the array
        // matters.
        auto records = parser->GetShooterInfo("Shooter", i, catalogues[i]);
        EXPECT_FALSE(records.empty()) << catalogues[i];
        for (const auto& info : records) {
            auto sprite = Resources::LoadAsset<Sprite>(info->imagePath);
            ASSERT_NE(sprite, nullptr) << info->imagePath;
            EXPECT_NE(sprite->texture(), nullptr) << info->imagePath;
        }
    }
}

TEST_F(ShooterIconsTest, ADamagedCatalogueIsLoggedAndTheOthersStillRegister) {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(dataDir()) / "Json");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Register reads it. The text breaks off after the colon and cannot be parsed.
    std::ofstream(fs::path(dataDir()) / "Json" / "Shooter_Main.json") << "{ \"SingleMissileShooter\": ";
    std::ofstream(fs::path(dataDir()) / "Json" / "Shooter_Side.json") << "{ \"HomingMissileShooter\": {} }";
    Resources::Clear();
    Resources::SetDataRoot(dataDir());
    ShooterIcons::Register();
    EXPECT_TRUE(Logged("Shooter_Main\" is not a JSON object"));
    EXPECT_TRUE(Logged("Shooter_Bottom\" not found"));
    EXPECT_EQ(Resources::LoadAsset<Sprite>("Sprites/Icon/Shooter/SingleMissileShooter"), nullptr);
    // An empty record is enough to get an icon, since the path comes from the record's key.
    EXPECT_NE(Resources::LoadAsset<Sprite>("Sprites/Icon/Shooter/HomingMissileShooter"), nullptr);
}

}  // namespace
