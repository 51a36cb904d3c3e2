// EventLog: the local event log of the analytics and attribution stand-ins: the file "analytics.log" in the
// application's data folder, one JSON object a line:
//
//   {"time":"2024-05-01T12:00:00.123Z","source":"analytics","event":"event","category":"ADs",...}
//
// "time" is UTC wall time, "source" the service, "event" what happened, then the given fields in order.
// Each append rewrites the file through DataFiles (atomically), so a crash never leaves half a line. The log
// keeps its newest lines within kMaxBytes: older whole lines are dropped first. Text that is not valid
// UTF-8 is written with replacement characters. Nothing secret is ever given to it.
// Owned by Platform (Platform::LocalEventLog()). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class EventLog {
  public:
    static constexpr const char* kFileName = "analytics.log";
    static constexpr size_t kMaxBytes = 512 * 1024;

    using Value = std::variant<std::string, int64_t, bool>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    explicit EventLog(size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    // False (logged) when the file cannot be written; the line is kept for the next append.
    bool Append(std::string_view source, std::string_view event, const Fields& fields = {});

    // The file's path in the current data folder.
    static std::string Path();

  private:
    void Trim();

    size_t maxBytes_;
    std::string path_;  // the file `text_` mirrors
    std::string text_;
    bool loaded_ = false;
};
