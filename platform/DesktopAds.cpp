/*
 * Plays the part of an ads service with timers and an overlay. Load marks a unit as loaded after a
 * delay, Show uses that mark up and fills showing_, and Tap or Close lead to Dismiss, which
 * empties it again. The state in showing_ drives the drawing, the taps and the progress alike.
 * Events go out from deferred calls, so a handler never runs inside the request that caused it.
 */
#include "platform/DesktopAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/OverlayList.h"
#include "platform/OverlayShapes.h"
#include "platform/Platform.h"

namespace {

struct Palette {
    Color background, panel, spot;
};
constexpr Palette kRewarded{Color::Hex(0x1d1b33), Color::Hex(0x5b3fa8), Color::Hex(0xf2c94c)};
constexpr Palette kInterstitial{Color::Hex(0x102c2a), Color::Hex(0x1f8a7a), Color::Hex(0xe8f6f3)};
constexpr Color kBarBack = Color::Hex(0x3a3950);
constexpr Color kBarFill = Color::Hex(0xf2c94c);
constexpr Color kDone = Color::Hex(0x4cd37a);
constexpr Color kCloseBack{0, 0, 0, 0.6f};

float ShortSide(Rect screen) {
    return std::min(screen.width, screen.height);
}

Rect PanelRect(Rect screen) {
    return {screen.width * 0.1f, screen.height * 0.3f, screen.width * 0.8f, screen.height * 0.4f};
}

// Spans 0.22 to 0.245 of the height, just below the panel's lower edge at 0.3, with the same left
// and right edges.
Rect BarRect(Rect screen) {
    return {screen.width * 0.1f, screen.height * 0.22f, screen.width * 0.8f, screen.height * 0.025f};
}

std::string Describe(AdUnitType type, const std::string& unit) {
    return std::string(AdUnitTypeName(type)) + " " + unit;
}

}  // namespace

// The overlay's callbacks keep this pointer; the base class forbids copying, so it stays valid for
// as long as the overlay does.
DesktopAds::DesktopAds(DesktopAdsSettings settings)
    : settings_(std::move(settings)),
      overlay_([this](OverlayList& list, Rect screen) { Draw(list, screen); },
               [this](Vector2 position) { Tap(position); }) {}

void DesktopAds::Init(const std::string& appKey, bool locationEnabled) {
    if (initStarted_) {
        Log::Info("Ads: already initialised");
        return;
    }
    // Set at once, while initialized_ follows after initSeconds, so a second Init during the wait
    // is ignored too. Loads in that time fail.
    initStarted_ = true;
    locationEnabled_ = locationEnabled;
    Log::Info(std::string("Ads: initialising, location ") + (locationEnabled ? "on" : "off"));
    Later(settings_.initSeconds, [this, appKey] {
        // Set before the event, so that a handler may call Load straight away.
        initialized_ = true;
        sdkInitialized.Raise(appKey);
    });
}

void DesktopAds::SetLocationEnabled(bool enabled) {
    if (enabled == locationEnabled_) return;
    locationEnabled_ = enabled;
    Log::Info(std::string("Ads: location ") + (enabled ? "on" : "off"));
}

void DesktopAds::LoadAdapters(AdUnitType type, const std::vector<std::string>& unitIds) {
    Log::Info("Ads: adapters ready for " + std::to_string(unitIds.size()) + " " + AdUnitTypeName(type) +
              " unit(s)");
}

void DesktopAds::Load(AdUnitType type, const std::string& unitId, const AdRequest&) {
    if (!initialized_) {
        Fail(type, &AdUnitEvents::failedToLoad, unitId, "not initialised");
        return;
    }
    // Type and id together form the key, so the same id under two types has two separate states. A
    // unit that is already loaded stays showable while it loads again.
    UnitState& unit = units_[{type, unitId}];
    if (unit.loading) return;  // one request at a time; its answer serves both
    unit.loading = true;
    Later(settings_.loadSeconds, [this, type, unitId] { FinishLoad(type, unitId); });
}

void DesktopAds::FinishLoad(AdUnitType type, const std::string& unitId) {
    UnitState& unit = units_[{type, unitId}];
    // Cleared before either event, so that a handler can ask for the unit again without being
    // turned away as already loading.
    unit.loading = false;
    // Read when the answer is due, not when it was requested: switching it on during a load makes
    // that load fail, and an ad loaded earlier for the unit is lost as well.
    if (settings_.failLoads) {
        unit.loaded = false;
        Log::Info("Ads: no fill for " + Describe(type, unitId));
        EventsOf(type).failedToLoad.Raise(unitId, "no fill");
        return;
    }
    unit.loaded = true;
    EventsOf(type).loaded.Raise(unitId);
}

bool DesktopAds::IsLoaded(AdUnitType type, const std::string& unitId) const {
    // Uses find, as the method is const and a mere question should not add an entry to the map.
    auto it = units_.find({type, unitId});
    return it != units_.end() && it->second.loaded;
}

void DesktopAds::Show(AdUnitType type, const std::string& unitId) {
    if (showing_) {
        Fail(type, &AdUnitEvents::failedToShow, unitId, "another ad is showing");
        return;
    }
    if (!IsLoaded(type, unitId)) {
        Fail(type, &AdUnitEvents::failedToShow, unitId, "not loaded");
        return;
    }
    units_[{type, unitId}].loaded = false;  // a shown ad is used up
    showing_ = Showing{type, unitId, Platform::Now()};
    // An interstitial gets no end call: its endCall stays 0 and ended stays false, so it can be
    // closed by its close box but not by a tap anywhere.
    if (type == AdUnitType::RewardedVideo)
        showing_->endCall = Later(settings_.rewardedSeconds, [this] { EndVideo(); });
    overlay_.Open();
    Log::Info("Ads: showing " + Describe(type, unitId));
    Raise(type, &AdUnitEvents::shown, unitId);
}

void DesktopAds::EndVideo() {
    if (!showing_ || showing_->ended) return;
    showing_->ended = true;
    // This call has already left the queue, so Dismiss has nothing to cancel. Raising directly is
    // fine here, because EndVideo itself runs as a deferred call.
    showing_->endCall = 0;
    rewardReceived.Raise(showing_->unit, settings_.rewardLabel, settings_.rewardAmount);
}

std::optional<AdUnitType> DesktopAds::showingType() const {
    if (!showing_) return std::nullopt;
    return showing_->type;
}

float DesktopAds::progress() const {
    if (!showing_) return 0.f;
    // A length of zero or less counts as fully watched, which also avoids the division. Two
    // seconds into a five-second video gives 0.4.
    if (showing_->type != AdUnitType::RewardedVideo || showing_->ended || settings_.rewardedSeconds <= 0)
        return 1.f;
    return Mathf::Clamp01(
        static_cast<float>((Platform::Now() - showing_->start) / settings_.rewardedSeconds));
}

bool DesktopAds::closeBoxVisible() const {
    if (!showing_) return false;
    if (showing_->type == AdUnitType::RewardedVideo) return true;
    // With a delay of 1 the box is absent at 0.5 seconds and present from 1.0 on.
    return Platform::Now() - showing_->start >= settings_.interstitialCloseDelay;
}

Rect DesktopAds::CloseBoxRect() {
    Rect screen = ModalOverlay::ScreenRect();
    // Sized from the shorter side, so it looks alike in portrait and landscape. At 1080 by 1920
    // the size is 97.2 and the margin 38.88, which puts the corner at 943.92, 1783.92.
    float size = ShortSide(screen) * 0.09f, margin = size * 0.4f;
    return {screen.width - size - margin, screen.height - size - margin, size, size};
}

void DesktopAds::Tap(Vector2 position) {
    if (!showing_) return;
    // The close box is tested first, so pressing it is not also a click. Before an interstitial's
    // box appears, a tap on that spot does count as a click.
    if (closeBoxVisible() && CloseBoxRect().Contains(position)) {
        Dismiss();
    } else if (showing_->ended) {
        Dismiss();  // the end card closes on a tap anywhere
    } else {
        Raise(showing_->type, &AdUnitEvents::clicked, showing_->unit);
    }
}

bool DesktopAds::Close() {
    // Also false when nothing shows, which guarantees Dismiss the value in showing_ that it reads
    // unchecked.
    if (!closeBoxVisible()) return false;
    Dismiss();
    return true;
}

void DesktopAds::Dismiss() {
    // Without this the reward call of a video closed early would still fire, and EndVideo, which
    // does not check which ad it ends, could finish the next video too soon.
    if (showing_->endCall) CancelLater(showing_->endCall);
    // The copy outlives the reset, since the log and the event still need the type and unit.
    const Showing done = *showing_;
    showing_.reset();
    overlay_.Close();
    Log::Info("Ads: closed " + Describe(done.type, done.unit) + (done.ended ? "" : " before its end"));
    Raise(done.type, &AdUnitEvents::dismissed, done.unit);
}

void DesktopAds::Raise(AdUnitType type, Event<const std::string&> AdUnitEvents::*event,
                       const std::string& unit) {
    // Takes the event as a member pointer, so one helper serves shown, clicked and dismissed. The
    // unit is captured by value, because the caller's string may be gone when the call runs.
    Later(0, [this, type, event, unit] { (EventsOf(type).*event).Raise(unit); });
}

void DesktopAds::Fail(AdUnitType type, Event<const std::string&, const std::string&> AdUnitEvents::*event,
                      const std::string& unit, std::string error) {
    // The reason is logged at once; the event follows in a later frame.
    Log::Info("Ads: " + Describe(type, unit) + ": " + error);
    Later(0, [this, type, event, unit, error] { (EventsOf(type).*event).Raise(unit, error); });
}

void DesktopAds::Draw(OverlayList& list, Rect screen) const {
    if (!showing_) return;
    const bool rewarded = showing_->type == AdUnitType::RewardedVideo;
    const Palette& colours = rewarded ? kRewarded : kInterstitial;
    list.AddRect(screen, colours.background);
    Rect panel = PanelRect(screen);
    list.AddRect(panel, colours.panel);
    if (showing_->ended) {
        float side = std::min(panel.width, panel.height) * 0.5f;
        Rect mark{panel.center().x - side / 2, panel.center().y - side / 2, side, side};
        OverlayShapes::Check(list, mark, side * 0.12f, kDone);
    } else {
        // Something moves, so that it reads as a video playing.
        float side = panel.height * 0.25f;
        float t = static_cast<float>(Platform::Now() - showing_->start);
        // Maps the sine from -1..1 to 0..1, so the square starts in the middle and swings between
        // the panel's edges without leaving it, about once every 2.5 seconds.
        float along = 0.5f + 0.5f * std::sin(t * 2.5f);
        list.AddRect({panel.x + along * (panel.width - side), panel.center().y - side / 2, side, side},
                     colours.spot);
    }
    if (rewarded)
        OverlayShapes::Bar(list, BarRect(screen), progress(), kBarBack, showing_->ended ? kDone : kBarFill);
    // Drawn last to lie on top, and from the same rectangle that Tap tests, so the visible box and
    // the pressable area agree.
    if (closeBoxVisible()) {
        Rect box = CloseBoxRect();
        list.AddRect(box, kCloseBack);
        OverlayShapes::Cross(list, OverlayShapes::Inset(box, box.width * 0.25f), box.width * 0.1f,
                             Color::white());
    }
}
