// Sequence: tweens and callbacks laid out on one timeline and played as one tween (loops, delay, ease,
// unscaled update, OnComplete, Kill and Restart act on the whole). Made with Sequence::Create(); owned by the
// tween system like any tween; hold it across frames through Ref<Sequence>.
//
//   Sequence* s = Sequence::Create();
//   s->Append(DOScale(t, 1.5f, 0.2f))->Join(DOMoveY(t, 2.f, 0.2f))->AppendInterval(0.1f)
//    ->AppendCallback([] { ... })->Insert(0.f, DORotate(t, 90.f, 0.3f));
//   s->SetLoops(2, LoopType::Yoyo);
//
// Rules:
// - Times are seconds on the sequence's own timeline. A placed tween occupies its delay plus all its loops
//   (one loop if it loops forever); speed-based timing is ignored inside a sequence.
// - Only tweens that have not started yet can be placed, each in one sequence; once placed, a tween is
//   driven by its sequence (its own Pause, Play and Restart are ignored; Kill silences it alone).
// - Build it in the frame it is made: after the sequence has started, nothing more can be added.
// - Items are updated in the order they were added, so of two overlapping tweens on one value the later added
//   writes last. A callback runs when the playhead passes its time, in either direction.
// - A tween inside whose target is destroyed is skipped; the rest of the sequence goes on.
// - Restart loops put every placed tween back to its start values (latest added first) before playing again.
// - The default ease of a sequence is Linear; another ease reshapes the whole timeline.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

class Sequence final : public Tween {
  public:
    static Sequence* Create();

    // At the end of the timeline.
    Sequence* Append(Tween* tween);
    // Beside the tween added last (at the same start time).
    Sequence* Join(Tween* tween);
    // At `atTime` seconds; the timeline grows to hold it.
    Sequence* Insert(float atTime, Tween* tween);
    Sequence* AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> callback);
    Sequence* InsertCallback(float atTime, std::function<void()> callback);

    // Not available on a sequence (logs a warning).
    Tween* From(bool relative = false) override;

  protected:
    void Render(int loop, float position) override;
    void Rewind() override;

  private:
    Sequence();
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };
    bool CanAdd() const;
    Sequence* Place(float atTime, Tween* tween);
    // The timeline position shown at `position` into loop `loop` (yoyo and ease applied).
    float Timeline(int loop, float position) const;
    // Moves the playhead from `from` to `to`, updating every tween and calling the callbacks passed.
    void RenderRange(float from, float to);
    void RewindItems();

    std::vector<Item> items_;
    float lastStart_ = 0;  // start of the tween added last, for Join
    int lastLoop_ = 0;
    float lastPos_ = -1;  // before the start, so that callbacks at 0 run
};
