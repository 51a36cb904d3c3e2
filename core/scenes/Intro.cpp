/*
 * Plays a timed cutscene in which four planets arrive and fire on a fifth object. Start only
 * begins the music; the first Update stamps the start time and launches one master routine, which
 * waits for each step's due time and then calls a helper for it. Helpers that wait themselves run
 * as separate routines, so they overlap the script instead of delaying it. The planets share these
 * helpers through a bundle of pointers to their fields, and tweens carry movement and colour on
 * after a helper has returned.
 */
#include "core/scenes/Intro.h"

#include <algorithm>

#include "core/anim/SpriteChangeAnim.h"
#include "core/framework/GameMgr.h"
#include "core/scenes/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WorldText.h"
#include "world/spawn/EnemySpawnAnim.h"

namespace {
constexpr const char* kColor = "_Color";
// The camera move takes a 3D target, so both walks supply this same depth with their 2D position.
constexpr float kCameraZ = -10.f;
constexpr float kFlashTime = 0.5f;
constexpr float kWarpDelay = 0.5f;
constexpr float kEyeScale = 5.f;
constexpr float kEyeTime = 0.5f;
constexpr float kPunchTime = 1.f;
constexpr int kVibrato = 10;
constexpr float kLaughFade = 0.5f;
// Upper bound of the random wait before each laugh text fades in.
constexpr float kLaughStagger = 0.1f;
constexpr float kMissileEnd = 3.f;    // local y
constexpr float kMissileSpeed = 1.f;  // units per second
constexpr float kExplosionGap = 0.2f;
constexpr float kExplosionTime = 3.f;
constexpr float kShakeTime = 3.f;
constexpr float kShakeStrength = 0.2f;
constexpr float kWhiteOutTime = 2.f;

// Zoom and move have separate durations: in kWalk2 the camera reaches its position after 1.5 s
// while the zoom goes on until 3 s.
struct Walk {
    float size;
    Vector2 position;
    float sizeTime;
    float moveTime;
};
constexpr Walk kWalk1{5.78f, {0.f, 0.f}, 3.f, 3.f};
constexpr Walk kWalk2{1.4f, {7.98f, -3.72f}, 3.f, 1.5f};

// Fetches the material once and shares it between getter and setter, so both work on the same one.
// The blendable tween lets overlapping flashes add up instead of overwriting each other.
Tween* BlendableColor(SpriteRenderer* sprite, Color end, float duration) {
    Material* m = sprite->material();
    return Tween::ToBlendable(
        sprite, [m] { return m->GetColor(kColor); }, [m](Color c) { m->SetColor(kColor, c); }, end, duration);
}

}  // namespace

// Returns the addresses of the fields, not copies, so a routine that holds the bundle across a
// wait reads their value at that moment; the bundle is valid only while this component lives. The
// values are matched to Planet's members by position, and eye, laughParent and missile have the
// same type, so swapping them would still compile.
Intro::Planet Intro::Small() {
    return {&smallPlanet,         &small_sr, &smallWeapon_sr, &smallPlanet_eye, &smallPlanet_laughParent,
            &smallPlanet_missile, &smallWarp};
}
Intro::Planet Intro::Middle() {
    return {&middlePlanet,         &middle_sr, &middleWeapon_sr, &middlePlanet_eye, &middlePlanet_laughParent,
            &middlePlanet_missile, &middleWarp};
}
Intro::Planet Intro::Big() {
    return {&bigPlanet,         &big_sr, &bigWeapon_sr, &bigPlanet_eye, &bigPlanet_laughParent,
            &bigPlanet_missile, &bigWarp};
}
Intro::Planet Intro::Biggest() {
    return {&biggestPlanet,
            &biggest_sr,
            &biggestWeapon_sr,
            &biggestPlanet_eye,
            &biggestPlanet_laughParent,
            &biggestPlanet_missile,
            &biggestWarp};
}

void Intro::Start() {
    if (GameMgr* root = GameMgr::Instance(); root && root->audioMgr) {
        root->audioMgr->SetBgm(bgm);
        root->audioMgr->PlayBgm();
    }
}

// The script starts in the first frame's Update, on the frame's own clock: Start may run in a physics step,
// whose clock lags the frame's.
void Intro::Update() {
    if (started_) return;
    started_ = true;
    // Must be set before the script starts, because Until measures every wait from it.
    startTime_ = Time::time();
    StartRoutine(Script());
}

// Turns a due time into a remaining wait, which absorbs frame overshoot: if the step due at 1 s
// ran at 1.02 s, the step due at 2.5 s waits 1.48 s, not 1.5 s. A step that is already late gets 0
// rather than a negative wait.
float Intro::Until(float at) const {
    return std::max(0.f, static_cast<float>(startTime_ + at - Time::time()));
}

// The variable at holds the due time of the current step and grows inside each wait, so changing
// one increment shifts all later steps. For example 1 + 1.5 + 0.2 makes the second warp-in due at
// 2.7 s.
Routine Intro::Script() {
    float at = 0.f;
    co_await WaitForSeconds(Until(at += 1.f));
    CameraWalk(kWalk1.size, kWalk1.position, kWalk1.sizeTime, kWalk1.moveTime);
    co_await WaitForSeconds(Until(at += 1.5f));
    // Started without awaiting it: this planet appears at about 3.0 s, just as the third portal
    // opens.
    StartRoutine(WarpIn(Small()));
    co_await WaitForSeconds(Until(at += 0.2f));
    StartRoutine(WarpIn(Middle()));
    co_await WaitForSeconds(Until(at += 0.3f));
    StartRoutine(WarpIn(Big()));
    co_await WaitForSeconds(Until(at += 0.4f));
    StartRoutine(WarpIn(Biggest()));
    co_await WaitForSeconds(Until(at += 1.f));
    for (Planet p : {Biggest(), Big(), Middle(), Small()}) EyeOpen(p);
    co_await WaitForSeconds(Until(at += 0.5f));
    Exclamation();
    co_await WaitForSeconds(Until(at += 1.f));
    // One routine per planet, so the four laughs run side by side.
    for (Planet p : {Biggest(), Big(), Middle(), Small()}) StartRoutine(Laugh(p));
    co_await WaitForSeconds(Until(at += 1.5f));
    WeaponArrive(Biggest());
    co_await WaitForSeconds(Until(at += 0.1f));
    WeaponArrive(Big());
    co_await WaitForSeconds(Until(at += 0.1f));
    WeaponArrive(Middle());
    co_await WaitForSeconds(Until(at += 0.1f));
    WeaponArrive(Small());
    co_await WaitForSeconds(Until(at += 1.5f));
    Shot(Biggest());
    co_await WaitForSeconds(Until(at += 0.1f));
    Shot(Big());
    co_await WaitForSeconds(Until(at += 0.2f));
    Shot(Middle());
    co_await WaitForSeconds(Until(at += 0.1f));
    Shot(Small());
    CameraWalk(kWalk2.size, kWalk2.position, kWalk2.sizeTime, kWalk2.moveTime);
    StartRoutine(Explosions(kExplosionTime));
    co_await WaitForSeconds(Until(at += 0.2f));
    Shake();
    co_await WaitForSeconds(Until(at += 1.f));
    WhiteOut();
    // Outlasts the 2 s white-out, the shake that ends at about 12.8 s and the explosions begun at
    // 9.6 s.
    co_await WaitForSeconds(Until(at += 3.f));
    // Stored and saved before the scene change; InitScene reads this key at the next boot to skip
    // the cutscene.
    SecurePrefs::Default().SetBool(kFinishKey, true);
    SecurePrefs::Default().Save();
    Loading::LoadScene("Main");
}

// A missing clip, root or audio manager makes the call silent, so callers need no checks of their
// own.
void Intro::Sound(const std::shared_ptr<AudioClip>& clip, float volume) const {
    GameMgr* root = GameMgr::Instance();
    if (clip && root && root->audioMgr) root->audioMgr->PlayEffectSound(clip, volume);
}

// The white flash of something arriving: the flash colour jumps to white and fades out, blending with any
// other flash on the same material.
void Intro::Flash(SpriteRenderer* sprite) {
    if (!sprite) return;
    sprite->material()->SetColor(kColor, Color::white());
    BlendableColor(sprite, Color::clear(), kFlashTime);
}

// Starts two independent tweens, one for the zoom and one for the position, and returns without
// waiting for either.
void Intro::CameraWalk(float size, Vector2 position, float sizeTime, float moveTime) const {
    Camera* camera = Camera::main();
    if (!camera) return;
    Tween::To<float>(
        camera, [camera] { return camera->orthographicSize; },
        [camera](float s) { camera->orthographicSize = s; }, size, sizeTime);
    DOMove(camera->transform(), {position.x, position.y, kCameraZ}, moveTime);
}

// Opens the portal first and shows the planet kWarpDelay later. The sound and the wait happen even
// when no portal is set, so the planet's timing stays the same.
Routine Intro::WarpIn(Planet p) {
    Sound(warpSound, 1.f);
    if (EnemySpawnAnim* warp = p.warp->get()) {
        warp->gameObject()->SetActive(true);
        warp->SpawnAnim();
    }
    co_await WaitForSeconds(kWarpDelay);
    // Tested only after the wait, since the object may have gone in the meantime.
    if (!*p.planet) co_return;
    (*p.planet)->SetActive(true);
    for (const Ref<SpriteRenderer>& sprite : *p.sprites) Flash(sprite.get());
}

void Intro::EyeOpen(Planet p) {
    Sound(eyeOpenSound, 0.2f);
    Transform* eye = p.eye->get();
    if (!eye) return;
    // Only the width starts at 0; height and depth are already full, so the eye opens sideways.
    eye->SetLocalScale({0.f, kEyeScale, kEyeScale});
    DOScaleX(eye, kEyeScale, kEyeTime)->SetEase(Ease::InElastic);
}

void Intro::Exclamation() {
    Sound(exclamationMarkSound, 1.f);
    if (!exclamationMark) return;
    exclamationMark->SetActive(true);
    // The callback holds its own reference and checks it, because the sign may be gone when the
    // punch ends 1 s later.
    Ref<GameObject> sign = exclamationMark;
    DOPunchScale(sign->transform(), {0.1f, 0.1f, 0.1f}, kPunchTime, kVibrato, 1.f)->OnComplete([sign] {
        if (sign) sign->SetActive(false);
    });
}

Routine Intro::Laugh(Planet p) {
    if (*p.planet) DOPunchPosition((*p.planet)->transform(), {0.f, 0.1f, 0.f}, kPunchTime, kVibrato, 1.f);
    Sound(laughSound, 0.7f);
    Transform* parent = p.laughParent->get();
    if (!parent) co_return;
    Ref<Transform> laughs = parent;
    // The parent and its child count are read again on each pass, as both can change during the
    // wait below.
    for (int i = 0; laughs && i < laughs->childCount(); ++i) {
        GameObject* child = laughs->GetChild(i)->gameObject();
        child->SetActive(true);
        auto* text = child->GetComponent<UI::WorldText>();
        if (!text) continue;
        // Made transparent before the wait, otherwise the text would show in its old colour until
        // its fade begins.
        text->color = Color::clear();
        Ref<UI::WorldText> shown = text;
        co_await WaitForSeconds(Random::Range(0.f, kLaughStagger));
        // The text may have been destroyed during the wait; the loop then goes on with the next
        // child.
        if (!shown) continue;
        // The fade-out is chained to the end of the fade-in, so a text is visible for about 1 s in
        // all.
        UI::DOColor(shown.get(), Color::white(), kLaughFade)->OnComplete([shown] {
            if (shown) UI::DOColor(shown.get(), Color::clear(), kLaughFade);
        });
    }
}

void Intro::WeaponArrive(Planet p) {
    Sound(warpSound, 1.f);
    SpriteRenderer* weapon = p.weapon->get();
    if (!weapon) return;
    weapon->gameObject()->SetActive(true);
    Flash(weapon);
}

void Intro::Shot(Planet p) {
    if (SpriteRenderer* weapon = p.weapon->get())
        if (auto* muzzle = weapon->GetComponent<SpriteChangeAnim>()) muzzle->Play(0);
    Sound(shootSound, 1.f);
    Transform* missile = p.missile->get();
    if (!missile) return;
    missile->gameObject()->SetActive(true);
    // With SetSpeedBased the third argument is a speed, not a duration: from local y 0 to 3 at 1
    // unit per second takes 3 s. IntroMissile may switch the object off before that.
    DOLocalMoveY(missile, kMissileEnd, kMissileSpeed)->SetSpeedBased();
}

// Plays the animations in list order, again and again, with a random gap of up to 0.2 s after
// each. The total counts the requested gaps, not measured time, and the last gap may pass the
// limit: 2.95 + 0.15 ends at 3.1.
Routine Intro::Explosions(float duration) {
    float waited = 0.f;
    while (waited < duration) {
        bool any = false;
        // The limit is tested here too, so the routine can stop in the middle of the list.
        for (size_t i = 0; i < explosionAnims.size() && waited < duration; ++i) {
            SpriteChangeAnim* anim = explosionAnims[i].get();
            if (!anim) continue;
            any = true;
            const float wait = Random::Range(0.f, kExplosionGap);
            anim->Play(0);
            Sound(explosionSound, 0.6f);
            co_await WaitForSeconds(wait);
            waited += wait;
        }
        // Nothing to play would go round for ever without waiting.
        if (!any) co_return;
    }
}

void Intro::Shake() {
    if (earth) DOShakePosition(earth->transform(), kShakeTime, kShakeStrength, kVibrato, 90.f, false, false);
}

void Intro::WhiteOut() {
    if (whiteImage) UI::DOColor(whiteImage.get(), Color::white(), kWhiteOutTime);
}
