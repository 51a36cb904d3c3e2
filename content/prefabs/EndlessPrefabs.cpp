#include "content/prefabs/EndlessPrefabs.h"

#include <memory>

#include "content/art/EffectArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/endless/SlowAirplane_Infinity.h"
#include "world/endless/Warning_Infinity.h"
#include "world/planes/Enemy.h"

namespace Prefabs {

namespace {

struct WarningLook {
    int texels = 96;
    float size = 1.2f;  // world units across
    Color32 color = Palette::Red;
    int sortingOrder = 44;
};
const WarningLook kWarning{};

// A slow plane flies at this share of its normal speed.
constexpr float kSlowSpeedShare = 0.6f;

Template SlowVariant(const char* name, const Template& base) {
    return Template{.name = name, .build = [base](GameObject& go) {
                        base.build(go);
                        if (auto* enemy = go.GetComponent<Enemy>()) {
                            enemy->moveSpeed *= kSlowSpeedShare;
                            enemy->originMoveSpeed = enemy->moveSpeed;
                        }
                        go.AddComponent<SlowAirplane_Infinity>();
                    }};
}

}  // namespace

Template EndlessWarning() {
    static const Template tpl = [] {
        auto sprite = Sprite::Create(EffectArt::Shockwave(kWarning.texels, kWarning.color),
                                     static_cast<float>(kWarning.texels) / kWarning.size);
        return Template{.name = "Warning", .build = [sprite](GameObject& go) {
                            auto* sr = go.AddComponent<SpriteRenderer>();
                            sr->sprite = sprite;
                            sr->sortingOrder = kWarning.sortingOrder;
                            go.AddComponent<Warning_Infinity>();
                        }};
    }();
    return tpl;
}

Template DefaultPlaneSlow() {
    static const Template tpl = SlowVariant("DefaultPlane_Slow", EnemyPlanePref());
    return tpl;
}

Template StraightPlaneSlow() {
    static const Template tpl = SlowVariant("StraightPlane_Slow", EnemyPlanePref());
    return tpl;
}

Template ZMovingPlaneSlow() {
    static const Template tpl = SlowVariant("ZMovingPlane_Slow", EnemyPlane2Pref());
    return tpl;
}

void RegisterEndlessPrefabs() {
    Resources::Register("Prefabs/Endless/Warning", EndlessWarning());
    Resources::Register("Prefabs/Endless/DefaultPlane_Slow", DefaultPlaneSlow());
    Resources::Register("Prefabs/Endless/StraightPlane_Slow", StraightPlaneSlow());
    Resources::Register("Prefabs/Endless/ZMovingPlane_Slow", ZMovingPlaneSlow());
}

}  // namespace Prefabs
