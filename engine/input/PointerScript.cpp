/*
 * Turns script text into a time-ordered list of events and plays it back as samples against a
 * clock. Parse and Append apply the same rules, so downs and ups alternate and times never fall,
 * which Advance relies on. Playback keeps its own cursor, held flag and last event, so Append may
 * extend the list while it plays.
 */
#include "engine/input/PointerScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The nullopt converts to Parse's empty result, so a caller can report and leave in one statement.
std::nullopt_t Fail(std::string* error, int line, const std::string& what) {
    if (error) *error = "line " + std::to_string(line) + ": " + what;
    return std::nullopt;
}
}  // namespace

std::optional<PointerScript> PointerScript::Parse(std::string_view text, std::string* error) {
    PointerScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    bool held = false;
    double lastTime = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream line(raw);
        std::string kind, extra;
        Event e;
        // A line that does not start with a number is either empty or wrong. Clearing the failed
        // state lets the second read tell which.
        if (!(line >> e.time)) {
            line.clear();
            if (line >> extra) return Fail(error, lineNo, "expected a time in seconds");
            continue;  // blank or comment
        }
        if (!(line >> kind >> e.position.x >> e.position.y))
            return Fail(error, lineNo, "expected: <seconds> down|move|up <x> <y>");
        if (line >> extra) return Fail(error, lineNo, "unexpected \"" + extra + "\"");
        // Negated so that a NaN time is refused too; the comparison with lastTime would let it
        // through.
        if (!(e.time >= 0)) return Fail(error, lineNo, "time must not be negative");
        if (e.time < lastTime) return Fail(error, lineNo, "time goes backwards");
        if (kind == "down") {
            if (held) return Fail(error, lineNo, "down while the pointer is already down");
            e.kind = PointerSample::Kind::Down;
            held = true;
        } else if (kind == "up") {
            if (!held) return Fail(error, lineNo, "up while the pointer is not down");
            e.kind = PointerSample::Kind::Up;
            held = false;
        } else if (kind == "move") {
            e.kind = PointerSample::Kind::Move;
        } else {
            return Fail(error, lineNo, "unknown event \"" + kind + "\"");
        }
        lastTime = e.time;
        script.events_.push_back(e);
    }
    return script;
}

std::optional<PointerScript> PointerScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    // A folder opens like a file and reads as empty: it would pass for a script with nothing in it.
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        if (error) *error = "cannot open " + path + (in ? ": it is a folder" : "");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    // Parse reports into a local string so that the path can be put in front of its message.
    auto script = Parse(text.str(), &why);
    if (!script && error) *error = path + ": " + why;
    return script;
}

void PointerScript::Advance(double now, Vector2 screenSize, std::vector<PointerSample>& out) {
    const Vector2 scale{screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight};
    auto toScreen = [&](Vector2 p) { return Vector2{p.x * scale.x, p.y * scale.y}; };
    constexpr double kSlack = 1e-6;
    // The microsecond of slack lets an event due at this instant play now despite rounding. All
    // overdue events come out in order, so a long frame loses no down or up.
    while (next_ < events_.size() && events_[next_].time <= now + kSlack) {
        const Event& e = events_[next_++];
        out.push_back({e.kind, toScreen(e.position)});
        if (e.kind == PointerSample::Kind::Down) held_ = true;
        if (e.kind == PointerSample::Kind::Up) held_ = false;
        last_ = e;
    }
    // Between events only a held pointer moves. Once the last event has played there is no target,
    // so nothing more is emitted even if the pointer is still held.
    if (!held_ || next_ >= events_.size()) return;
    const Event& to = events_[next_];
    if (to.kind == PointerSample::Kind::Down || to.time <= last_.time) return;
    // With a down at 0.50 s and y 700, then a move at 0.90 s and y 300, now = 0.70 gives t = 0.5
    // and y 500 before scaling. The check above keeps the divisor positive.
    float t = static_cast<float>((now - last_.time) / (to.time - last_.time));
    out.push_back({PointerSample::Kind::Move, toScreen(Vector2::Lerp(last_.position, to.position, t))});
}

bool PointerScript::Append(const Event& e, std::string* error) {
    auto fail = [error](const char* what) {
        if (error) *error = what;
        return false;
    };
    bool down = false;
    // The held state is worked out from the whole list, since held_ follows only the events
    // already played.
    for (const Event& x : events_) {
        if (x.kind == PointerSample::Kind::Down) down = true;
        if (x.kind == PointerSample::Kind::Up) down = false;
    }
    if (!(e.time >= 0)) return fail("time must not be negative");
    if (!events_.empty() && e.time < events_.back().time) return fail("time goes backwards");
    if (e.kind == PointerSample::Kind::Down && down) return fail("down while the pointer is already down");
    if (e.kind == PointerSample::Kind::Up && !down) return fail("up while the pointer is not down");
    events_.push_back(e);
    return true;
}

std::string PointerScript::ToText() const {
    std::string out = "# seconds  event  x  y\n";
    char line[96];
    for (const Event& e : events_) {
        const char* kind = e.kind == PointerSample::Kind::Down ? "down"
                           : e.kind == PointerSample::Kind::Up ? "up"
                                                               : "move";
        // Rounding to microseconds keeps the times in order, so Parse still accepts them, but
        // values can come back slightly changed.
        std::snprintf(line, sizeof line, "%.6f %s %.3f %.3f\n", e.time, kind,
                      static_cast<double>(e.position.x), static_cast<double>(e.position.y));
        out += line;
    }
    return out;
}
