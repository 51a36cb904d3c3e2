/*
 * Applies the library's frame rate at start and gives the game its own rate back some time after
 * the promotion controller reports HIDE.
 */
#include "clientlib/promo/TargetFrameControl.h"

#include "clientlib/http/Config.h"
#include "clientlib/promo/CrossPromotion.h"
#include "engine/core/Application.h"

namespace Zorvan {

void TargetFrameControl::Start() {
    // Read before the next line overwrites it; this is the value restored later.
    gameTargetFrame = Application::targetFrameRate();
    Application::SetTargetFrameRate(Config::VALUE_TARGET_FRAME_RATE);
    if (!crossPromotion) return;
    Listen(crossPromotion->onStateChange, [this](CrossPromotion::Status s) {
        if (s != CrossPromotion::Status::HIDE) return;
        // HIDE can be raised again during the wait; dropping the pending routine makes the delay
        // count from the latest one.
        StopRoutine("returnFrameRate");
        StartRoutine("returnFrameRate", [this] { return ReturnFrameRate(); });
    });
}

Routine TargetFrameControl::ReturnFrameRate() {
    co_await WaitForSecondsRealtime(kRestoreDelay);
    Application::SetTargetFrameRate(gameTargetFrame);
}

}  // namespace Zorvan
