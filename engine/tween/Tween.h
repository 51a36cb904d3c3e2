// Tween: a value animated over time, and the base of sequences (Sequence.h). Owned by the tween system
// (TweenSystem.h); game code holds the pointer a factory returns for chaining options in the same frame, and
// a Ref<Tween> (or Ref<Sequence>) to keep it across frames: the Ref reads null once the tween is killed or
// has completed (a completed tween is killed unless SetAutoKill(false)).
//
//   DOMove(transform, {0, 3, 0}, 0.5f)->SetEase(Ease::InOutQuad)->SetDelay(0.2f)->OnComplete([] { ... });
//   Ref<Tween> count = Tween::Count(text, 0, 420, 0.5f, [text](int v) { text->text = std::to_string(v); });
//
// Rules:
// - Main thread, while an Engine exists. Units: seconds; values in their own units.
// - Tweens advance in the frame's tween phase, in the order they were started, so the newest writes last.
//   Nothing stops a tween implicitly: a second tween on the same value runs beside the first.
// - Scaled frame time (frozen at time scale 0) unless SetUpdate(true), which uses unscaled time.
// - A tween's clock starts when it is created: one created during a frame before the tween phase shows its
//   start value in that frame; one created later (in a tween callback, LateUpdate, between frames) first
//   advances in the next frame, by that frame's whole delta.
// - Start values are read when the delay has passed (the first update after it), not at creation.
// - A tween with a target dies with it: once the target is destroyed the tween is killed silently (no
//   callback). A tween made with a null target has no target and lives until it completes or is killed.
// - Options may be set in any order until the tween starts; From() acts at once.
//
// Adding a kind for a new component (colour and fade of sprites, images and texts, camera size and
// background, fill amount, material properties, anchored moves) is a thin wrapper over To:
//
//   Tween* DOColor(SpriteRenderer* sr, Color end, float d) {
//       return Tween::To(sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, end, d);
//   }
//   Tween* DOFade(Text* t, float alpha, float d) {       // a fade tweens the alpha channel alone
//       return Tween::To(t, [t] { return t->color.a; }, [t](float a) { t->color.a = a; }, alpha, d);
//   }
//   Tween* DOBlendableColor(Material* m, Color end, float d) {   // blends with other colour tweens
//       return Tween::ToBlendable(m, [m] { return m->GetColor("_Color"); },
//                                 [m](Color c) { m->SetColor("_Color", c); }, end, d);
//   }
//
// The target passed to To is what the tween dies with and what Tween::Kill(target) finds; the getter and
// setter are only called while it is alive.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

// Restart plays every loop from the start; Yoyo plays every other loop backwards; Incremental adds the
// change again on every loop (a sequence treats it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// The value types To and ToBlendable animate. Ints are interpolated as reals and rounded.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

class Tween {
  public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Making tweens -------------------------------------------------------------------------------------
    // Animates from the value `getter` gives when the tween starts to `endValue` over `duration` seconds,
    // writing through `setter` every update. `target` (may be null) is what the tween dies with.
    template <TweenValue T>
    static Tween* To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // Like To, but each update adds its own change since the previous update to the current value, so several
    // such tweens on one value add up instead of overwriting each other.
    template <TweenValue T>
    static Tween* ToBlendable(const Object* target, std::type_identity_t<std::function<T()>> getter,
                              std::type_identity_t<std::function<void(T)>> setter, T endValue,
                              float duration);
    // Counts a whole number from `from` to `to` over `duration`, handing every value to `write` (for a text).
    static Tween* Count(const Object* target, int from, int to, float duration,
                        std::function<void(int)> write);

    // Kills every running tween whose target is `target` (tweens inside a sequence are left to it); with
    // `complete` each first jumps to its end and calls OnComplete. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    // Kills every running tween and sequence.
    static int KillAll(bool complete = false);

    // --- Options (each returns this tween) -----------------------------------------------------------------
    Tween* SetDelay(float seconds);
    // The default ease is OutQuad (Linear for sequences, punches and shakes).
    Tween* SetEase(Ease ease);
    // Plays `loops` times (-1: forever; 0 counts as 1).
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances with unscaled time, so it runs at time scale 0.
    Tween* SetUpdate(bool unscaled);
    // The end value is taken as an offset from the start value.
    Tween* SetRelative(bool relative = true);
    // The duration given at creation is a speed in units per second; the tween lasts distance / speed.
    // Ignored for tweens inside a sequence.
    Tween* SetSpeedBased(bool speedBased = true);
    // False: the tween stays (complete, not playing) after its end, so that Restart can play it again.
    Tween* SetAutoKill(bool autoKill);
    // Plays from the given end value to the current one. Acts at once: the value jumps to the given one now.
    // With `relative` the start is the current value plus the given one.
    virtual Tween* From(bool relative = false);
    // OnStart: once, when the delay has passed. OnUpdate: after every update that wrote a value.
    // OnComplete: once the last loop has ended (not on a kill, unless Kill(true)).
    Tween* OnStart(std::function<void()> callback);
    Tween* OnUpdate(std::function<void()> callback);
    Tween* OnComplete(std::function<void()> callback);

    // --- Control ------------------------------------------------------------------------------------------
    // Stops it for good; with `complete` it first jumps to its end (the end of the current loop when it loops
    // forever) and calls OnComplete. A tween inside a sequence is only silenced (the sequence goes on).
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start values (delay included) and playing, also after it completed with autokill off.
    void Restart();
    // Not killed.
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }

    // For Ref<Tween>: alive until killed.
    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

  protected:
    explicit Tween(const Object* target, float duration, Ease ease);

    // Reads start values when the delay has passed.
    virtual void Startup() {}
    // Writes the value at `position` seconds into loop `loop` (0-based); position runs 0..duration.
    virtual void Render(int loop, float position) = 0;
    // Writes the start values again (used by Restart and by sequences going back over it).
    virtual void Rewind();

    bool TargetDead() const;
    void Silence();
    bool WarnIfNested(const char* what) const;

    float duration_ = 0;  // one loop, seconds
    float delay_ = 0;
    Ease ease_;
    int loops_ = 1;  // -1: forever
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool speedBased_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool atStart_ = true;

  private:
    friend class TweenSystem;
    friend class Sequence;

    // Puts the playhead `time` seconds after the tween began (delay and loops included), reading start
    // values, writing the value and calling the callbacks that this passes.
    void Goto(double time);
    // Advances a top-level tween by `dt` seconds of its clock.
    void Advance(float dt);
    // Jumps to the end (Kill(true)).
    void Complete();
    // Reads start values and calls OnStart the first time; false when that killed the tween.
    bool EnsureStarted();
    // Writes the end of `lastLoop`, marks it complete and calls OnUpdate and OnComplete.
    void Finish(int lastLoop);
    // Rewind, unless it never started or its target is gone.
    void RewindSafely();
    // Delay plus every loop; a tween looping forever counts one loop (inside a sequence).
    float FullDuration() const;
    int CurrentLoop() const;

    std::shared_ptr<LifeToken> token_;
    std::weak_ptr<LifeToken> target_;
    const void* targetKey_ = nullptr;
    bool hasTarget_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool fresh_ = false;  // created this frame before the tween phase: shows its start in it
    double elapsed_ = 0;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};
