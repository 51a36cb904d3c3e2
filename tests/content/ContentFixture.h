// The headless fixture with the game's content registered (scenes, sounds), as the game starts.
#pragma once

#include <string>

#include "content/Content.h"
#include "tests/support/HeadlessFixture.h"

class ContentFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
};
