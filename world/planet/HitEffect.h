// HitEffect: a planet's visual hit feedback, on the same object as its DestroyPlanet. Every effect tweens
// the colour "_Color" of each piece's own material (piece templates use Flash materials, so clear means no
// flash and white turns a piece white) or the colour of the full-screen hit panel, with blendable tweens
// so that overlapping flashes add up.
//
// - StartHitEffect(): refused while a feedback tween runs (`isExcute`) or the die fade has started
//   (`isDie`). Each piece flashes to grey (0.3) in 0.04 s and back to clear in 0.2 s; the player's planet
//   (`isAlly`) also tints the hit panel red (half alpha) in 0.1 s and clears it in 0.2 s. Real time, so hits
//   during a pause flash too; the first completion re-opens the flash.
// - ContinueEffect(): the come-back flash: every piece set white and faded to clear in 0.5 s; on the
//   player's planet the come-back particle plays. Clears `isDie`.
// - DieEffect(): every piece fades to white in 0.7 s; no hit flash from then on.
// - StartEnemySpawnAnim(): on an object tagged "EnemyDestructible", the come-back flash (run at Start).
// All references are set by the planet's template or scene builder. Seconds; main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Planet;
class ParticleSystem;
class Sequence;
class SpriteRenderer;
class Tween;
namespace UI {
class Image;
}

class HitEffect : public Component {
  public:
    static constexpr Color kHitColor{0.3f, 0.3f, 0.3f, 1.f};
    static constexpr Color kPanelColor{1.f, 0.f, 0.f, 0.5f};

    Ref<Sequence> hitSequence;
    bool isAlly = false;
    Ref<Planet> planet;
    Ref<UI::Image> hitPanelImage;
    Ref<ParticleSystem> particle;
    bool isExcute = false;
    bool isDie = false;

    void Start() override;

    void StartHitEffect();
    void ContinueEffect();
    void DieEffect();
    void StartEnemySpawnAnim();
    void StartParticle();

  private:
    // A blendable tween of a piece renderer's material colour; it dies with the renderer.
    static Tween* PieceColor(SpriteRenderer* piece, Color end, float duration);
    // Every piece renderer of the planet that is still alive.
    std::vector<SpriteRenderer*> PieceRenderers() const;
    void KillHitSequence();
};
