// PointerScript: scripted pointer input for headless runs (--input FILE) and tests. One event a line:
//
//   # seconds  event  x     y
//   0.50       down   540   700
//   0.90       move   540   300
//   1.00       up     540   300
//
// '#' starts a comment; blank lines are skipped. Times are seconds of Time::realtimeSinceStartup and never
// decrease. x and y are pixels of the 1080 × 1920 reference screen (origin bottom-left, y up), scaled to the
// actual screen. While the pointer is held it glides in a straight line towards the next move or up, so a
// down followed by a later move is a drag. A down while held, or an up while not held, is an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PointerSample.h"

class PointerScript {
  public:
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

    struct Event {
        double time = 0;
        PointerSample::Kind kind = PointerSample::Kind::Move;
        Vector2 position;  // reference pixels
    };

    // None, with "line N: ..." in `error`, when the text is not a valid script.
    static std::optional<PointerScript> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<PointerScript> Load(const std::string& path, std::string* error = nullptr);

    // Adds an event after the last (a recorder or a test that plays as it goes); false, with the reason in
    // `error`, when Parse would refuse it there. The text of the script, in the format Parse reads.
    bool Append(const Event& e, std::string* error = nullptr);
    std::string ToText() const;

    // Appends the samples due by `now` (and the glide position while held), in pixels of a screen of
    // `screenSize`.
    void Advance(double now, Vector2 screenSize, std::vector<PointerSample>& out);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
    size_t next_ = 0;
    bool held_ = false;
    Event last_;
};
