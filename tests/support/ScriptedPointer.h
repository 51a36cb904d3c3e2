// ScriptedPointer: drives the pointer from a headless test. Each call queues one sample that the next
// frame's input phase applies (a press and a release queued together show over two frames). World points
// go through Camera::main().
//
//   ScriptedPointer pointer(*engine);
//   pointer.DownAt({0, 1}); Step(); EXPECT_TRUE(Input::GetPointerDown());
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

class ScriptedPointer {
  public:
    explicit ScriptedPointer(Engine& engine) : input_(engine.System<InputSystem>()) {}

    void Down(Vector2 screen) { input_.Queue({PointerSample::Kind::Down, screen}); }
    void Move(Vector2 screen) { input_.Queue({PointerSample::Kind::Move, screen}); }
    void Up(Vector2 screen) { input_.Queue({PointerSample::Kind::Up, screen}); }

    void DownAt(Vector2 world) { Down(ToScreen(world)); }
    void MoveTo(Vector2 world) { Move(ToScreen(world)); }
    void UpAt(Vector2 world) { Up(ToScreen(world)); }

    static Vector2 ToScreen(Vector2 world) {
        Camera* cam = Camera::main();
        return cam ? Vector2(cam->WorldToScreenPoint(world)) : world;
    }

  private:
    InputSystem& input_;
};
