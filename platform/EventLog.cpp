/*
 * Keeps the log's full text in memory and writes all of it out on each append. The file is read
 * only on the first append or when the path changes, so outside edits made in between are
 * overwritten.
 */
#include "platform/EventLog.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/storage/DataFiles.h"

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    // Keeps only the part below a second: 1714564800123 gives 123.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
    return buf;
}

}  // namespace

std::string EventLog::Path() {
    return DataFiles::Resolve(kFileName);
}

bool EventLog::Append(std::string_view source, std::string_view event, const Fields& fields) {
    const std::string path = Path();
    // The data folder can change (tests, --data-dir): start again from what that folder holds.
    if (!loaded_ || path != path_) {
        path_ = path;
        text_ = DataFiles::ReadText(path).value_or("");
        // Closes an unfinished last line, so the new object starts on its own line.
        if (!text_.empty() && text_.back() != '\n') text_ += '\n';
        loaded_ = true;
    }
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["source"] = std::string(source);
    line["event"] = std::string(event);
    // A field named "time", "source" or "event" would replace the value set above.
    for (const auto& [key, value] : fields) std::visit([&](const auto& v) { line[key] = v; }, value);
    // The default error handler would throw on invalid UTF-8.
    text_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text_ += '\n';
    Trim();
    return DataFiles::WriteText(path, text_);
}

void EventLog::Trim() {
    if (text_.size() <= maxBytes_) return;
    // The search starts one byte before the kept tail, so a line that fits exactly survives: with
    // 10 bytes and a limit of 6 it starts at index 3, and a newline there leaves 6. A newest line
    // over the limit is dropped too.
    size_t cut = text_.find('\n', text_.size() - maxBytes_ - 1);
    text_.erase(0, cut == std::string::npos ? text_.size() : cut + 1);
}
