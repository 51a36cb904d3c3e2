// Input: the pointer as game code reads it during a frame (mouse button 1 or the first touch).
// Every read is false while the UI has captured the press (InputSystem::CapturePointer).
// Positions: screen pixels (origin bottom-left, y up); world points through Camera::main() with z = 0.
#pragma once

#include "engine/core/Math.h"

class Input {
  public:
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held
    static bool GetPointerUp();    // released this frame
    static Vector2 pointerPosition();
    // The pointer's world point (z 0); the screen position itself when there is no camera.
    static Vector3 PointerWorldPosition();
    static bool pointerCaptured();
};
