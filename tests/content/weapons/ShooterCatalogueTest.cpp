// Every shooter the catalogue sells has a launcher template of its own under its file name, carrying a
// shooter that fires a missile of its own kind: none falls back to the single missile.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/JsonParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/content/ContentFixture.h"
#include "weapons/base/Shooter.h"

namespace {

class ShooterCatalogueTest : public ContentFixture {};

TEST_F(ShooterCatalogueTest, EveryEntryInstantiatesItsOwnLauncherWithItsOwnMissile) {
    struct File {
        int category;
        const char* name;
    };
    const File files[] = {
        {0, "Shooter_Main"}, {1, "Shooter_Side"}, {2, "Shooter_SideBottom"}, {3, "Shooter_Bottom"}};
    auto* parser = GameObject::Create("Catalogue")->AddComponent<JsonParser>();
    int entries = 0;
    for (const File& file : files) {
        for (const auto& info : parser->GetShooterInfo("Shooter", file.category, file.name)) {
            ++entries;
            SCOPED_TRACE(info->fileName);
            const Template* tpl = Resources::Load("Prefabs/Shooters/" + info->fileName);
            ASSERT_NE(tpl, nullptr);
            EXPECT_EQ(tpl->name, info->fileName);
            GameObject* go = Instantiate(*tpl);
            Shooter* shooter = go->GetComponent<Shooter>();
            ASSERT_NE(shooter, nullptr);
            ASSERT_TRUE(shooter->missilePref.build) << "a launcher with nothing to fire";
            const bool ownMissile =
                info->fileName == "SingleMissileShooter" || shooter->missilePref.name != "SingleMissile";
            EXPECT_TRUE(ownMissile) << "falls back to the single missile";
            Destroy(go);
        }
    }
    EXPECT_GT(entries, 0) << "the catalogue was not read";
}

}  // namespace
