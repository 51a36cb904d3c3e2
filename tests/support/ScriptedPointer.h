// ScriptedPointer: drives the pointer from a headless test. Each call queues one sample that the next
// frame's input phase applies (a press and a release queued together show over two frames). World points
// go through Camera::main().
//
//   ScriptedPointer pointer(*engine);
//   pointer.DownAt({0, 1}); Step(); EXPECT_TRUE(Input::GetPointerDown());
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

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

    // The screen centre of a UI rect (a button's tap point).
    static Vector2 CentreOf(const UI::RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // A tap on the centre of a UI rect as the player makes it: a press and a release, `step` after each.
    void Tap(const UI::RectTransform& rect, const std::function<void()>& step) {
        Vector2 centre = CentreOf(rect);
        Down(centre);
        step();
        Up(centre);
        step();
    }

  private:
    InputSystem& input_;
};
