// Intro: the first-run cutscene of the scene "Intro", one fixed script without any input. On its first frame
// it plays `bgm` as the persistent root's music and starts the script, which runs once on scaled time:
//
//   t (s)  step
//    0     -
//    1     camera walk 1 (size 5.78, position (0, 0) over 3 s)
//    2.5   warp-ins: small, then middle at 2.7, big at 3.0, biggest at 3.4 (each planet shows 0.5 s after
//          its portal opens, its sprites flashing white)
//    4.4   the four eyes open
//    4.9   the "!" sign
//    5.9   the four planets laugh
//    7.4   the weapons arrive: biggest, big at 7.5, middle at 7.6, small at 7.7
//    9.2   shots: biggest, big at 9.3, middle at 9.5, small at 9.6 with camera walk 2 (size 1.4 over 3 s,
//          position (7.98, -3.72) over 1.5 s) and 3 s of explosions on the home planet
//    9.8   the home planet shakes for 3 s
//   10.8   white-out over 2 s
//   13.8   "IntroFinish" is stored and saved, and "Main" is loaded through the loading scene
//
// Each step starts on the first frame at or after its time counted from the script's start, so frame
// lengths do not add up along the script. Sounds go through the root's AudioMgr (silent while effects are
// off); every field is optional, a missing one skips its part. The flag is stored only at the end:
// leaving earlier plays the cutscene again at the next start. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AudioClip;
class EnemySpawnAnim;
class SpriteChangeAnim;
class SpriteRenderer;
class Tween;
namespace UI {
class Image;
}

class Intro : public Component {
  public:
    static constexpr float kLength = 13.8f;
    static constexpr const char* kFinishKey = "IntroFinish";

    std::shared_ptr<AudioClip> bgm;
    std::shared_ptr<AudioClip> shootSound, laughSound, exclamationMarkSound, warpSound, explosionSound,
        eyeOpenSound;

    Ref<GameObject> biggestPlanet, bigPlanet, middlePlanet, smallPlanet;
    Ref<GameObject> earth;
    std::vector<Ref<SpriteRenderer>> biggest_sr, big_sr, middle_sr, small_sr;
    Ref<SpriteRenderer> biggestWeapon_sr, bigWeapon_sr, middleWeapon_sr, smallWeapon_sr;
    Ref<Transform> biggestPlanet_eye, bigPlanet_eye, middlePlanet_eye, smallPlanet_eye;
    Ref<Transform> biggestPlanet_laughParent, bigPlanet_laughParent, middlePlanet_laughParent,
        smallPlanet_laughParent;
    Ref<Transform> biggestPlanet_missile, bigPlanet_missile, middlePlanet_missile, smallPlanet_missile;
    Ref<EnemySpawnAnim> smallWarp, bigWarp, biggestWarp, middleWarp;
    Ref<GameObject> exclamationMark;
    std::vector<Ref<SpriteChangeAnim>> explosionAnims;
    Ref<UI::Image> whiteImage;

    void Start() override;
    void Update() override;

  private:
    // One enemy planet's parts, as the fields above hold them.
    struct Planet {
        Ref<GameObject>* planet;
        std::vector<Ref<SpriteRenderer>>* sprites;
        Ref<SpriteRenderer>* weapon;
        Ref<Transform>* eye;
        Ref<Transform>* laughParent;
        Ref<Transform>* missile;
        Ref<EnemySpawnAnim>* warp;
    };
    Planet Small();
    Planet Middle();
    Planet Big();
    Planet Biggest();

    Routine Script();
    // The wait from now until `at` seconds after the script's start.
    float Until(float at) const;

    void Sound(const std::shared_ptr<AudioClip>& clip, float volume) const;
    static void Flash(SpriteRenderer* sprite);
    void CameraWalk(float size, Vector2 position, float sizeTime, float moveTime) const;
    Routine WarpIn(Planet p);
    void EyeOpen(Planet p);
    void Exclamation();
    Routine Laugh(Planet p);
    void WeaponArrive(Planet p);
    void Shot(Planet p);
    Routine Explosions(float duration);
    void Shake();
    void WhiteOut();

    double startTime_ = 0;
    bool started_ = false;
};
