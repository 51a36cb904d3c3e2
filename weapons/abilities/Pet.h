// Pet: the view on the root of a pet template. When the root is activated (by AbilitySelect_UI::SpawnPet)
// the body (`pet`, which carries the controller) stays hidden while the spawn effect plays, then shows and
// starts the pet; a template without a spawn effect shows the body at once. SetDestroyAnim is the death
// flash: a scale punch and the picture flashing to white. Deactivating the root hides the body.
// Times: scaled seconds. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class SpriteChangeAnim;
class SpriteRenderer;
class Sprite;

class Pet : public Component {
  public:
    static constexpr float kFlashTime = 0.5f;

    Ref<GameObject> pet;
    Ref<SpriteRenderer> petImage;
    Ref<SpriteChangeAnim> petSpawnEffectAnim;
    Ref<SpriteChangeAnim> petDieEffectAnim;
    Ref<SpriteChangeAnim> petAttackEffectAnim;
    std::shared_ptr<Sprite> originSprite;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PetSpawnAnim();
    void SetDestroyAnim();
    // The picture emptied and the death effect played.
    void ShowDeath();
    void PlayAttack();
};
