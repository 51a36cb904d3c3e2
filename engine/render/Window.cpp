/*
 * Wraps an SDL window: it collects input as pointer samples and shows finished frames. PumpEvents
 * drains SDL's queue into Impl::Handle, which updates the close and minimised flags and appends
 * samples in drawable pixels with a bottom-left origin; TakePointerSamples hands them over and
 * empties the list. Present uploads a frame to a streaming texture, flips it and places it on
 * black. Open either returns a window with a working renderer or cleans up and returns null.
 */
#include "engine/render/Window.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/image/Image.h"

// Owns the SDL handles and the input state. Mouse and touch share one pointer: whichever is
// pressed first holds it, and presses of the other are ignored until it lets go.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    bool close = false;
    bool minimised = false;
    bool mouseDown = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
    std::vector<PointerSample> samples;

    // Also runs when Open fails halfway, so each handle may be null. Texture, renderer and window
    // go in that order because each depends on the next.
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        // Balances the SDL_InitSubSystem call in Open; SDL counts these per subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last SDL user out shuts SDL down, which also releases what it opened behind video (D-Bus).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    void Drawable(int& w, int& h) const {
        // Falls back to the size in window points when the renderer cannot report a usable output
        // size.
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
            SDL_GetWindowSize(window, &w, &h);
    }

    // Window points (top-left origin) to drawable pixels (bottom-left origin), at the pixel's centre.
    Vector2 FromWindow(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        Drawable(dw, dh);
        // With a 400 × 800 window and an 800 × 1600 drawable both scales are 2, so point (10, 20)
        // maps to (21, 1559). The max guards against dividing by zero.
        float sx = static_cast<float>(dw) / std::max(1, ww), sy = static_cast<float>(dh) / std::max(1, wh);
        return {(x + 0.5f) * sx, dh - (y + 0.5f) * sy};
    }
    // Normalised touch coordinates (top-left origin) to drawable pixels.
    Vector2 FromTouch(float x, float y) const {
        int dw = 1, dh = 1;
        Drawable(dw, dh);
        // On an 800 × 1600 drawable, touch (0.25, 0.25) maps to (200, 1200).
        return {x * dw, (1.f - y) * dh};
    }

    void Push(PointerSample::Kind kind, Vector2 at) { samples.push_back({kind, at}); }

    void Handle(const SDL_Event& e) {
        using K = PointerSample::Kind;
        switch (e.type) {
            case SDL_QUIT:
                close = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) close = true;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    minimised = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    minimised = false;
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, so holding F11 toggles once.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes up from touches are dropped, or one tap would press
                // twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    !fingerDown) {
                    mouseDown = true;
                    Push(K::Down, FromWindow(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Only a press that was recorded gets a release, so Down and Up stay paired even
                // if a finger blocked the press.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    Push(K::Up, FromWindow(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are recorded with no button held too, but not while a finger has the
                // pointer.
                if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown)
                    Push(K::Move, FromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                // The first finger is remembered by its id; further fingers are ignored until it
                // lifts.
                if (!fingerDown && !mouseDown) {
                    fingerDown = true;
                    finger = e.tfinger.fingerId;
                    Push(K::Down, FromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && e.tfinger.fingerId == finger)
                    Push(K::Move, FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (fingerDown && e.tfinger.fingerId == finger) {
                    fingerDown = false;
                    Push(K::Up, FromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            default:
                break;
        }
    }

    void ToggleFullscreen() {
        bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // Zero flags return the window to windowed mode.
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* error) {
    // The game handles SIGINT/SIGTERM itself; touches are handled as touches, not as a second mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Needed because SDL_MAIN_HANDLED keeps SDL from wrapping main, so SDL must be told that setup
    // is done.
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Created only after the video subsystem has started, since its destructor shuts that
    // subsystem down again.
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, o.width), std::max(1, o.height), flags);
    if (impl->window) {
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
        // The software renderer is the fallback where no accelerated one can be made.
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->window || !impl->renderer) {
        // The message is copied before impl is destroyed on return, as that makes further SDL
        // calls.
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 90, 160);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

void Window::PumpEvents(int waitMs) {
    SDL_Event e;
    // The wait removes one event from the queue, so it is handled here, ahead of the rest. With
    // waitMs at 0 nothing blocks.
    if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) impl_->Handle(e);
    while (SDL_PollEvent(&e)) impl_->Handle(e);
}

bool Window::closeRequested() const {
    return impl_->close;
}
bool Window::minimised() const {
    return impl_->minimised;
}
void Window::ToggleFullscreen() {
    impl_->ToggleFullscreen();
}

int Window::drawableWidth() const {
    int w = 1, h = 1;
    impl_->Drawable(w, h);
    return w;
}

int Window::drawableHeight() const {
    int w = 1, h = 1;
    impl_->Drawable(w, h);
    return h;
}

std::vector<PointerSample> Window::TakePointerSamples() {
    // Swaps in an empty list, so each sample is delivered once.
    return std::exchange(impl_->samples, {});
}

void Window::Present(const Image& frame, int x, int y) {
    if (frame.empty()) return;
    Impl& m = *impl_;
    // The texture is kept between frames and remade only when the frame size changes. After a
    // failed creation it is null, so the next call tries again.
    if (!m.texture || m.textureW != frame.width() || m.textureH != frame.height()) {
        if (m.texture) SDL_DestroyTexture(m.texture);
        m.texture = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        m.textureW = frame.width();
        m.textureH = frame.height();
        if (!m.texture) return;
    }
    // The last argument is the row length in bytes: four per RGBA pixel, with no padding between
    // rows.
    SDL_UpdateTexture(m.texture, nullptr, frame.pixels().data(), frame.width() * 4);
    // Black fills whatever the frame does not cover.
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    // The frame keeps its bottom row first; the window wants the top row first.
    const SDL_Rect where{x, drawableHeight() - y - frame.height(), frame.width(), frame.height()};
    // The rectangle's y counts from the top: in a drawable 1000 high, a frame 800 high at y = 50
    // starts 150 down. The flip then puts the frame's bottom row at the bottom.
    SDL_RenderCopyEx(m.renderer, m.texture, nullptr, &where, 0.0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(m.renderer);
}
