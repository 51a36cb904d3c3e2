// The pictures of what abilities release, of the boss plane and of the satellites, drawn in "Main" at the
// game's screen size: each shows at its place over the background, large enough to read. A picture of them
// all goes to screenshots/ability_art.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/AbilityPrefabs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "tests/content/ContentFixture.h"
#include "weapons/abilities/Pet.h"

namespace {

class AbilityArtScenarioTest : public ContentFixture {};

TEST_F(AbilityArtScenarioTest, EveryReleasedThingAndTheBossPlaneIsDrawnLegibly) {
    LoadMainAsReturningPlayer();
    Step();
    struct Thing {
        const char* path;
        Vector2 at;     // viewport point
        int minPixels;  // drawn pixels (of 540 × 960) it covers at the least
    };
    const Thing things[] = {
        {"Prefabs/Abilities/SideMissile", {0.2f, 0.85f}, 12},
        {"Prefabs/Abilities/DeathNovaMissile", {0.35f, 0.85f}, 12},
        {"Prefabs/Abilities/PetMissile", {0.5f, 0.85f}, 8},
        {"Prefabs/Missiles/SplitMissile", {0.65f, 0.85f}, 12},
        {"Prefabs/Missiles/CircleSplitMissile", {0.8f, 0.85f}, 12},
        {"Prefabs/Abilities/Pet_1", {0.25f, 0.72f}, 150},
        {"Prefabs/Abilities/Pet_2", {0.5f, 0.72f}, 150},
        {"Prefabs/Abilities/Pet_3", {0.75f, 0.72f}, 150},
        {"Prefabs/Abilities/MyPlane", {0.3f, 0.6f}, 150},
        {"Prefabs/Enemies/BoseAirplane", {0.7f, 0.6f}, 600},
        {"Prefabs/Satellites/Satellite", {0.4f, 0.3f}, 100},
        {"Prefabs/Satellites/SatelliteShield", {0.6f, 0.3f}, 100},
    };
    // The lobby's panels out of the way.
    GameObject::FindObjectOfType<UI::Canvas>()->gameObject()->SetActive(false);
    std::vector<SpriteRenderer*> drawn;
    for (const Thing& t : things) {
        const Template* tpl = Resources::Load(t.path);
        ASSERT_NE(tpl, nullptr) << t.path;
        Vector3 at = Camera::main()->ViewportToWorldPoint({t.at.x, t.at.y, 0.f});
        GameObject* go = Instantiate(*tpl, Vector3{at.x, at.y, 0.f}, 0.f);
        auto* pet = go->GetComponent<Pet>();
        SpriteRenderer* sr = pet ? pet->petImage.get() : go->GetComponent<SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << t.path;
        drawn.push_back(sr);
    }
    // The pets' bodies show once their spawn flash has played; the planes have barely moved.
    Advance(0.5f);
    Image frame = engine->System<RenderSystem>().CaptureFrame();
    SaveScreenshot("ability_art");
    const float pixelsPerUnit = static_cast<float>(frame.height()) / (2.f * Camera::main()->orthographicSize);
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(things[i].path);
        Bounds b = drawn[i]->bounds();
        float w = b.size().x * pixelsPerUnit, h = b.size().y * pixelsPerUnit;
        EXPECT_GE(w * h, static_cast<float>(things[i].minPixels)) << w << " x " << h << " pixels";
        EXPECT_TRUE(drawn[i]->gameObject()->activeInHierarchy());
        Vector3 p = Camera::main()->WorldToScreenPoint(Vector3(b.center));
        Color32 centre = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        Color32 empty =
            frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y) + static_cast<int>(h) + 6);
        EXPECT_FALSE(centre == empty) << "drawn over the background";
    }
}

}  // namespace
