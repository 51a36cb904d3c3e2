/*
 * Turns the registered renderers and overlay passes into a finished frame, then presents it in a
 * window or saves it as screenshots. Drawing has two stages: DrawFrame collects world quads and
 * overlay items on the calling thread, then Rasterize paints them into frame_ in horizontal bands.
 * The target is the whole output area, while frameRect_ is the part the frame occupies, so Resize
 * must run whenever the target or letterbox changes. OnRender drives the normal path; CaptureFrame
 * and DrawNow force a draw at once.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace {
// A screenshot is due on the first frame at or after its time; the slack absorbs summed float steps.
constexpr double kDueSlack = 1e-4;
}  // namespace

RenderSystem::RenderSystem() : frame_(kDefaultWidth, kDefaultHeight) {}

RenderSystem::~RenderSystem() {
    // Renderers may outlive this object; with index -1 they count as unregistered.
    for (Renderer* r : renderers_) r->listIndex_ = -1;
}

void RenderSystem::Resize(int targetWidth, int targetHeight) {
    targetWidth_ = targetWidth;
    targetHeight_ = targetHeight;
    RectInt r{0, 0, targetWidth, targetHeight};
    if (letterboxed()) {
        // The smaller ratio makes the whole letterbox shape fit. A 16x9 letterbox in a 1280x800
        // target gives min(80, 88.9) = 80, so the frame is 1280x720 with x = 0 and y = 40.
        const double scale = std::min(static_cast<double>(targetWidth) / letterboxWidth_,
                                      static_cast<double>(targetHeight) / letterboxHeight_);
        // The lower bound keeps an extreme shape from rounding to zero pixels; std::clamp needs
        // the target sides to be at least 1 here.
        r.width = std::clamp(static_cast<int>(std::lround(letterboxWidth_ * scale)), 1, targetWidth);
        r.height = std::clamp(static_cast<int>(std::lround(letterboxHeight_ * scale)), 1, targetHeight);
        r.x = (targetWidth - r.width) / 2;
        r.y = (targetHeight - r.height) / 2;
    }
    frameRect_ = r;
    // Reallocating discards the pixels, so it happens only when the size really changes.
    if (r.width != frame_.width() || r.height != frame_.height()) frame_ = Image(r.width, r.height);
}

void RenderSystem::SetLetterbox(int width, int height) {
    letterboxWidth_ = std::max(0, width);
    letterboxHeight_ = std::max(0, height);
    Resize(targetWidth_, targetHeight_);
}

// Only the origin shifts, because frame and target pixels are the same size. Points on the bars
// come out negative or beyond the frame and are not clamped.
Vector2 RenderSystem::TargetToScreen(Vector2 target) const {
    return {target.x - static_cast<float>(frameRect_.x), target.y - static_cast<float>(frameRect_.y)};
}

Image RenderSystem::Shown() const {
    if (frameRect_.x == 0 && frameRect_.y == 0 && frame_.width() == targetWidth_ &&
        frame_.height() == targetHeight_)
        return frame_;
    // The bars are whatever the row copy below leaves of this opaque black.
    Image shown(targetWidth_, targetHeight_, Color32{0, 0, 0, 255});
    for (int y = 0; y < frame_.height(); ++y)
        std::copy_n(frame_.pixels().begin() + static_cast<std::ptrdiff_t>(y) * frame_.width(), frame_.width(),
                    shown.pixels().begin() + static_cast<std::ptrdiff_t>(y + frameRect_.y) * targetWidth_ +
                        frameRect_.x);
    return shown;
}

void RenderSystem::SetTargetSize(int width, int height) {
    if (window_) {
        Log::Warning("RenderSystem: the window decides the frame size");
        return;
    }
    if (width <= 0 || height <= 0) {
        Log::Error("RenderSystem: frame size must be positive, got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    Resize(width, height);
}

bool RenderSystem::OpenWindow(const WindowOptions& options) {
    // A second call keeps the existing window and ignores the new options.
    if (window_) return true;
    std::string error;
    window_ = Window::Open(options, &error);
    if (!window_) {
        Log::Error("Cannot open a window: " + error);
        return false;
    }
    Resize(window_->drawableWidth(), window_->drawableHeight());
    return true;
}

void RenderSystem::PumpWindowEvents(int waitMs) {
    if (!window_) return;
    window_->PumpEvents(waitMs);
    FollowDrawableSize();
}

// Needs an open window; both callers check. A zero drawable size is ignored, so the last usable
// frame size stays.
void RenderSystem::FollowDrawableSize() {
    // Resized or moved to another pixel density: the frame (and Screen) follow before the frame runs.
    int w = window_->drawableWidth(), h = window_->drawableHeight();
    if (w > 0 && h > 0 && (w != targetWidth_ || h != targetHeight_)) Resize(w, h);
}

void RenderSystem::ScheduleScreenshot(const std::string& path, float atSeconds) {
    shots_.push_back({path, atSeconds});
}

Image RenderSystem::CaptureFrame() {
    DrawFrame();
    return Shown();
}

// Returns the frame without bars, by reference: the next draw or resize changes what the caller
// sees.
const Image& RenderSystem::DrawNow() {
    DrawFrame();
    return frame_;
}

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    int id = ++nextPassId_;
    passes_.push_back({id, order, std::move(pass)});
    // Stable sorting keeps passes of equal order in the sequence they were added.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::Add(Renderer* r) {
    if (r->listIndex_ >= 0) return;
    r->listIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

void RenderSystem::Remove(Renderer* r) {
    int i = r->listIndex_;
    if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[i] != r) return;
    // The last renderer fills the gap, so removing B from A, B, C leaves A, C with C at index 1.
    // List order may change freely because DrawFrame sorts its own copy.
    renderers_[i] = renderers_.back();
    renderers_[i]->listIndex_ = i;
    renderers_.pop_back();
    // Must come after the index update above, which writes i back into r itself when r is the last
    // entry.
    r->listIndex_ = -1;
}

void RenderSystem::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::RemoveCamera(Camera* c) {
    std::erase(cameras_, c);
}

void RenderSystem::OnRender() {
    const double now = Time::realtimeSinceStartup();
    bool due = false;
    for (const Screenshot& s : shots_) due = due || s.at <= now + kDueSlack;
    // Without a window, frames are drawn here only when a screenshot is due.
    if (!window_ && !due) return;
    if (window_) FollowDrawableSize();
    DrawFrame();
    if (window_) window_->Present(frame_, frameRect_.x, frameRect_.y);
    if (due) WriteDueScreenshots(now);
}

// Saves what frame_ holds, so a draw must come first. It takes the same time as the due check in
// OnRender, so both pick the same shots. A shot that fails to save is logged and dropped, not
// retried.
void RenderSystem::WriteDueScreenshots(double now) {
    std::vector<Screenshot> keep;
    for (Screenshot& s : shots_) {
        if (s.at > now + kDueSlack) {
            keep.push_back(std::move(s));
            continue;
        }
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(s.path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        std::string error;
        if (Shown().SavePng(s.path, &error))
            Log::Info("Screenshot " + s.path + " at " + std::to_string(now) + " s");
        else
            Log::Error("Screenshot " + s.path + " not written: " + error);
    }
    shots_ = std::move(keep);
}

void RenderSystem::DrawFrame() {
    Camera* cam = Camera::main();
    lastDrawCount_ = 0;
    worldQuads_.clear();
    if (cam) {
        struct Entry {
            int layer, order;
            uint64_t serial;
            Renderer* r;
        };
        std::vector<Entry> list;
        list.reserve(renderers_.size());
        for (Renderer* r : renderers_)
            list.push_back(
                {SortingLayers::Order(r->sortingLayerName), r->sortingOrder, r->creationIndex(), r});
        // Later entries paint over earlier ones: layer decides first, then sortingOrder, then
        // creationIndex().
        std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
        });
        const Bounds view = cam->viewBounds();
        DrawContext ctx(worldQuads_, cam->WorldToScreenMatrix(frame_.width(), frame_.height()));
        for (const Entry& e : list) {
            if (!view.Intersects2D(e.r->bounds())) continue;
            e.r->Draw(ctx);
            // Counts renderers that pass the view test, not quads.
            ++lastDrawCount_;
        }
    } else if (!warnedNoCamera_) {
        warnedNoCamera_ = true;
        Log::Warning("No camera: only the overlays are drawn");
    }

    // A pass may add or remove passes; this frame runs the ones registered when it began.
    std::vector<Pass> passes = passes_;
    overlay_.Clear();
    for (Pass& p : passes) {
        p.fn(overlay_);
        // Keeps a clip left set by one pass from cutting the next one.
        overlay_.ResetClip();
    }
    Rasterize(cam ? Color32(cam->backgroundColor) : Color32{0, 0, 0, 255});
    ++framesDrawn_;
}

void RenderSystem::SetRasterThreads(int threads) {
    // The requested number includes the calling thread: 4 asks for 3 extra workers, and 1 or less
    // asks for none.
    workers_ = std::make_unique<RasterWorkers>(std::max(0, threads - 1));
}

void RenderSystem::Rasterize(Color32 background) {
    if (!workers_) workers_ = std::make_unique<RasterWorkers>(RasterWorkers::DefaultExtra());
    const int h = frame_.height();
    // A few bands per thread even out busy and empty parts of the screen; one thread draws the frame whole,
    // since every band walks every quad.
    const int threads = workers_->threads();
    // Capping at the height gives every band at least one row.
    const int bands = std::min(h, threads > 1 ? threads * 3 : 1);
    workers_->Run(bands, [&](int b) {
        // Each band ends where the next begins, so no row is skipped or painted by two threads.
        // With h = 100 and 12 bands, the first covers rows 0 to 7, the second 8 to 15 and the last
        // 91 to 99.
        const int y0 = h * b / bands, y1 = h * (b + 1) / bands;
        const RectInt band{0, y0, frame_.width(), y1 - y0};
        Rasterizer raster(frame_);
        raster.SetClip(band);
        // A full-screen opaque backdrop drawn first leaves nothing of the clear to see.
        if (worldQuads_.empty() || !Rasterizer::Hides(worldQuads_.front(), band)) raster.Clear(background);
        for (const ScreenQuad& q : worldQuads_) raster.Draw(q);
        for (const OverlayList::Item& item : overlay_.items()) {
            // Set for every item, since the previous item's clip would otherwise persist;
            // intersecting with the band keeps the item out of other threads' rows.
            raster.SetClip(item.clipped ? item.clip.Intersect(band) : band);
            raster.Draw(item.quad);
        }
    });
}
