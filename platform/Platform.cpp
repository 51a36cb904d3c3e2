#include "platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/DesktopAds.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopAndroid.h"
#include "platform/DesktopAttribution.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopGameServices.h"
#include "platform/DesktopStore.h"
#include "platform/EventLog.h"

namespace {

// The services of one engine. The queue and the log are declared first so that they outlive the services
// (members are destroyed in reverse order).
class PlatformSystem : public EngineSystem {
  public:
    DeferredCalls calls;
    EventLog eventLog;
    // A null slot means not made yet, or given back by Install or ResetAll; Get fills it.
    std::unique_ptr<IAdsSdk> ads;
    std::unique_ptr<IStoreSdk> store;
    std::unique_ptr<IAnalyticsSdk> analytics;
    std::unique_ptr<IAttributionSdk> attribution;
    std::unique_ptr<IGameServicesSdk> gameServices;
    std::unique_ptr<IAndroidBridge> android;
    std::unique_ptr<IDevice> device;

    // Uses the same clock as Platform::Now(), so due times worked out from Now() compare
    // correctly.
    void OnInput() override { calls.RunDue(Engine::Current().clock().realtime); }
};

PlatformSystem& System() {
    if (Engine* e = Engine::TryCurrent()) return e->System<PlatformSystem>();
    // Game code always runs inside an engine; this only keeps a stray call from crashing.
    static PlatformSystem* orphan = [] {
        Log::Error("Platform: used without an engine");
        return new PlatformSystem();
    }();
    return *orphan;
}

// The reference stays valid until the slot is replaced or reset, or the engine goes; fetch it
// again after an Install.
template <class Interface, class Desktop>
Interface& Get(std::unique_ptr<Interface>& slot) {
    if (!slot) slot = std::make_unique<Desktop>();
    return *slot;
}

}  // namespace

IAdsSdk& Platform::Ads() {
    return Get<IAdsSdk, DesktopAds>(System().ads);
}
IStoreSdk& Platform::Store() {
    return Get<IStoreSdk, DesktopStore>(System().store);
}
IAnalyticsSdk& Platform::Analytics() {
    return Get<IAnalyticsSdk, DesktopAnalytics>(System().analytics);
}
IAttributionSdk& Platform::Attribution() {
    return Get<IAttributionSdk, DesktopAttribution>(System().attribution);
}
IGameServicesSdk& Platform::GameServices() {
    return Get<IGameServicesSdk, DesktopGameServices>(System().gameServices);
}
IAndroidBridge& Platform::Android() {
    return Get<IAndroidBridge, DesktopAndroid>(System().android);
}
IDevice& Platform::Device() {
    return Get<IDevice, DesktopDevice>(System().device);
}

// Use<T>() picks among these overloads by converting its unique_ptr<T>, so T must implement
// exactly one of the service interfaces or the call does not compile.
void Platform::Install(std::unique_ptr<IAdsSdk> ads) {
    System().ads = std::move(ads);
}
void Platform::Install(std::unique_ptr<IStoreSdk> store) {
    System().store = std::move(store);
}
void Platform::Install(std::unique_ptr<IAnalyticsSdk> analytics) {
    System().analytics = std::move(analytics);
}
void Platform::Install(std::unique_ptr<IAttributionSdk> attribution) {
    System().attribution = std::move(attribution);
}
void Platform::Install(std::unique_ptr<IGameServicesSdk> gameServices) {
    System().gameServices = std::move(gameServices);
}
void Platform::Install(std::unique_ptr<IAndroidBridge> android) {
    System().android = std::move(android);
}
void Platform::Install(std::unique_ptr<IDevice> device) {
    System().device = std::move(device);
}

void Platform::ResetAll() {
    PlatformSystem& s = System();
    s.ads.reset();
    s.store.reset();
    s.analytics.reset();
    s.attribution.reset();
    s.gameServices.reset();
    s.android.reset();
    s.device.reset();
}

DeferredCalls& Platform::Calls() {
    return System().calls;
}

double Platform::Now() {
    // Asks for the engine directly rather than through System(), so reading the time creates no
    // services and logs no error.
    Engine* e = Engine::TryCurrent();
    return e ? e->clock().realtime : 0.0;
}

EventLog& Platform::LocalEventLog() {
    return System().eventLog;
}

bool Platform::Available() {
    Engine* e = Engine::TryCurrent();
    // True once anything has gone through System(), even if every service slot is still empty.
    return e && e->FindSystem<PlatformSystem>() != nullptr;
}
