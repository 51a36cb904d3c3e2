// Platform: where the game reaches what a phone would provide. Each service is an interface with a desktop
// stand-in (created on first use); tests and tools swap in others, for example the recorders of
// platform/testing/:
//
//   auto& ads = Platform::Use<RecordingAds>();     // Platform::Ads() is now `ads`
//   Platform::ResetAll();                          // back to the desktop stand-ins
//
// The services live with the current Engine (an EngineSystem holds them) and are destroyed with it, after
// every object; each test's engine therefore starts from fresh stand-ins. Replacing a service destroys the
// old one, and whatever it had posted is dropped; so never replace a service from inside one of its own
// callbacks or events.
//
// Answers and events of every service arrive later through Calls(), in the input phase of a frame (see
// DeferredCalls.h). Now() is the clock they use: seconds of real time, running at time scale 0 too.
// Nothing here reaches a real service or the network.
// Main thread only; an Engine must exist.
#pragma once

#include <memory>
#include <utility>

#include "platform/DeferredCalls.h"
#include "platform/IAdsSdk.h"
#include "platform/IAnalyticsSdk.h"
#include "platform/IAndroidBridge.h"
#include "platform/IAttributionSdk.h"
#include "platform/IDevice.h"
#include "platform/IGameServicesSdk.h"
#include "platform/IStoreSdk.h"

class EventLog;

class Platform {
  public:
    static IAdsSdk& Ads();
    static IStoreSdk& Store();
    static IAnalyticsSdk& Analytics();
    static IAttributionSdk& Attribution();
    static IGameServicesSdk& GameServices();
    static IAndroidBridge& Android();
    static IDevice& Device();

    // Makes a T from `args`, installs it as the service whose interface T implements, and returns it.
    template <class T, class... A>
    static T& Use(A&&... args) {
        auto impl = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *impl;
        Install(std::move(impl));
        return ref;
    }
    // Installs a service; null puts the desktop stand-in back (made on next use).
    static void Install(std::unique_ptr<IAdsSdk> ads);
    static void Install(std::unique_ptr<IStoreSdk> store);
    static void Install(std::unique_ptr<IAnalyticsSdk> analytics);
    static void Install(std::unique_ptr<IAttributionSdk> attribution);
    static void Install(std::unique_ptr<IGameServicesSdk> gameServices);
    static void Install(std::unique_ptr<IAndroidBridge> android);
    static void Install(std::unique_ptr<IDevice> device);
    // Every service back to its desktop stand-in; pending answers are dropped.
    static void ResetAll();

    // The answer queue and its clock (for the services).
    static DeferredCalls& Calls();
    static double Now();
    // The local event log of the analytics and attribution stand-ins.
    static EventLog& LocalEventLog();
    // Whether the current engine holds the platform's services already (reading it creates nothing).
    static bool Available();
};
