// CallLog and PendingAnswers: the shared parts of the recorders (RecordingAds, RecordingStore, ...).
// A recorder notes every call (its name and arguments as text) and keeps the callbacks it was given until
// the test answers them; an answer whose owner has been destroyed is dropped, as the real services do.
// Recorders never answer by themselves and never raise events: the test does, at the point it chooses.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeferredCalls.h"

struct RecordedCall {
    std::string name;
    std::vector<std::string> args;
};

class CallLog {
  public:
    const std::vector<RecordedCall>& calls() const { return calls_; }
    size_t Count(std::string_view name) const {
        return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                                 [&](const RecordedCall& c) { return c.name == name; }));
    }
    // The last call of that name, or null.
    const RecordedCall* Last(std::string_view name) const {
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // The names of the calls, in order ("Init", "Load", ...).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const RecordedCall& c : calls_) names.push_back(c.name);
        return names;
    }
    void ClearCalls() { calls_.clear(); }

  protected:
    void Record(std::string name, std::vector<std::string> args = {}) {
        calls_.push_back({std::move(name), std::move(args)});
    }

  private:
    std::vector<RecordedCall> calls_;
};

template <class... A>
class PendingAnswers {
  public:
    void Add(std::function<void(A...)> fn, const Object* owner) {
        waiting_.push_back({std::move(fn), DeferredCalls::GuardOf(owner)});
    }
    size_t size() const { return waiting_.size(); }
    // Answers the oldest; false when none waits.
    bool AnswerOldest(A... args) {
        if (waiting_.empty()) return false;
        Waiting w = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        Run(w, args...);
        return true;
    }
    void AnswerAll(A... args) {
        auto all = std::move(waiting_);
        waiting_.clear();
        for (Waiting& w : all) Run(w, args...);
    }

  private:
    struct Waiting {
        std::function<void(A...)> fn;
        std::vector<DeferredCalls::Guard> owner;
    };
    static void Run(Waiting& w, A... args) {
        if (w.fn && DeferredCalls::Alive(w.owner)) w.fn(args...);
    }
    std::vector<Waiting> waiting_;
};
