// RenderSystem: the renderer of the frame (an EngineSystem, Engine::Current().System<RenderSystem>()).
// It lists the active renderers and cameras, draws the world through Camera::main() into its software
// frame, then the overlay passes, and shows the frame in the window when there is one.
//
// When a frame is drawn (phase 7 of Engine::Step, OnRender):
//   - in a window: every frame, then the frame is presented;
//   - headless: only when a scheduled screenshot is due (its time has come by Time::realtimeSinceStartup),
//     so headless runs pay for drawing only when someone looks. CaptureFrame() draws on demand (tests).
// Screenshots are written as PNG right after the frame they show is drawn, in a window or headless.
// Drawing first lists every quad (world renderers back to front, then overlays), then rasterizes the list in
// horizontal bands on a few worker threads; the picture does not depend on their number. All of it happens
// inside OnRender or CaptureFrame, on the caller's behalf: nothing runs on after they return.
//
// Letterbox: with SetLetterbox(w, h) the frame keeps that shape, as large as fits the target (the window's
// drawable size, or the headless target), centred on black; Screen, the cameras and the canvases see only
// the frame, so nothing outside it is ever drawn. Pointer samples arrive in target pixels and are moved into
// the frame by TargetToScreen. Without a letterbox the frame is the whole target.
//
// Overlay passes (UI toolkit, ads, developer labels): AddOverlayPass(order, fn); see OverlayList.h.
// Custom world drawing: derive from Renderer (see Renderer.h, DrawContext.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "engine/render/OverlayList.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

class Renderer;
class Camera;

class RenderSystem : public EngineSystem {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    RenderSystem();
    ~RenderSystem() override;

    // The frame's size in pixels (Screen::width/height read these).
    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    // Headless target size; with a window the drawable size rules and this is ignored.
    void SetTargetSize(int width, int height);
    // The shape the frame keeps inside the target (0 × 0: none, the frame fills the target).
    void SetLetterbox(int width, int height);
    // Where the frame lies in the target, in target pixels (origin bottom-left).
    RectInt frameRect() const { return frameRect_; }
    bool letterboxed() const { return letterboxWidth_ > 0 && letterboxHeight_ > 0; }
    // A target pixel position as a position on the frame (Screen pixels).
    Vector2 TargetToScreen(Vector2 target) const;

    // Opens the window; false (logged) when it cannot. Never call it headless.
    bool OpenWindow(const WindowOptions& options = {});
    Window* window() { return window_.get(); }
    // Handles the window's events (call once per loop turn, before Engine::Step); waits up to waitMs.
    void PumpWindowEvents(int waitMs = 0);

    struct Screenshot {
        std::string path;
        float at = 0;  // seconds of Time::realtimeSinceStartup
    };
    void ScheduleScreenshot(const std::string& path, float atSeconds);
    // Scheduled and not yet written.
    const std::vector<Screenshot>& pendingScreenshots() const { return shots_; }

    // Draws the current scene now and returns what the target shows (bottom row first, target-sized: the
    // frame, on black where it is letterboxed).
    Image CaptureFrame();
    // Draws the current scene now and returns the frame itself, without the copy CaptureFrame makes (nor
    // its letterbox); valid until the next frame is drawn.
    const Image& DrawNow();
    // The last frame drawn.
    const Image& frame() const { return frame_; }
    // Threads that rasterize a frame, the caller among them (by default one per core, up to eight).
    void SetRasterThreads(int threads);
    uint64_t framesDrawn() const { return framesDrawn_; }
    // Renderers drawn in the last frame (after culling to the camera's view).
    int lastDrawCount() const { return lastDrawCount_; }

    using OverlayPass = std::function<void(OverlayList&)>;
    // Returns an id for RemoveOverlayPass.
    int AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(int id);

    // Called by Renderer and Camera on enable/disable.
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    size_t rendererCount() const { return renderers_.size(); }

    void OnRender() override;

  private:
    void FollowDrawableSize();
    void Resize(int targetWidth, int targetHeight);
    Image Shown() const;
    void DrawFrame();
    void Rasterize(Color32 background);
    void WriteDueScreenshots(double now);

    Image frame_;
    int targetWidth_ = kDefaultWidth, targetHeight_ = kDefaultHeight;
    int letterboxWidth_ = 0, letterboxHeight_ = 0;
    RectInt frameRect_{0, 0, kDefaultWidth, kDefaultHeight};
    std::unique_ptr<Window> window_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Screenshot> shots_;
    struct Pass {
        int id, order;
        OverlayPass fn;
    };
    std::vector<Pass> passes_;
    int nextPassId_ = 0;
    OverlayList overlay_;
    std::vector<ScreenQuad> worldQuads_;
    std::unique_ptr<RasterWorkers> workers_;  // started with the first frame drawn
    uint64_t framesDrawn_ = 0;
    int lastDrawCount_ = 0;
    bool warnedNoCamera_ = false;
};
