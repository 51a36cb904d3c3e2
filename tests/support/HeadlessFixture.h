// The headless fixture every test builds on: a fresh Engine stepped by a manual clock, a seeded random
// stream, a temporary data folder (deleted afterwards), captured log lines and small object-tree helpers.
//
//   class MyTest : public HeadlessFixture {};
//   TEST_F(MyTest, Works) { auto* go = MakeObject("A"); Step(); ... }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Core.h"

class HeadlessFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    // One frame of `dt` seconds.
    void Step(float dt = kFrame) { engine->Step(dt); }
    // Frames of `dt` until `seconds` have passed.
    void Advance(float seconds, float dt = kFrame) { engine->Advance(seconds, dt); }
    // Steps frames until `pred` holds or `maxSeconds` pass; returns whether it held.
    template <class P>
    bool StepUntil(P&& pred, float maxSeconds = 10.f, float dt = kFrame) {
        for (float t = 0; t <= maxSeconds; t += dt) {
            if (pred()) return true;
            Step(dt);
        }
        return pred();
    }

    GameObject* MakeObject(const std::string& name = "Object", GameObject* parent = nullptr);
    template <class T>
    T* MakeWith(const std::string& name = "Object", GameObject* parent = nullptr) {
        return MakeObject(name, parent)->AddComponent<T>();
    }
    // A chain root/child/grandchild...: returns the objects, root first.
    std::vector<GameObject*> MakeChain(const std::vector<std::string>& names);

    const std::string& dataDir() const { return dataDir_; }
    const Log::Capture& log() const { return *log_; }
    bool Logged(std::string_view fragment) const { return log_->Contains(fragment); }
    size_t ErrorCount() const { return log_->Count(LogLevel::Error); }

    std::unique_ptr<Engine> engine;

  private:
    std::string dataDir_;
    std::unique_ptr<Log::Capture> log_;
};
