// ClientLibFixture: the in-house library against a local back end of our own (a real HTTP server on
// 127.0.0.1), with the platform's recorders: a device in `country` and an Android bridge whose
// advertising-id answers the test gives. The library's objects are wired as the game's template wires them.
#pragma once

#include <string>

#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/consent/TextLoader.h"
#include "clientlib/consent/TurnOnOffWindow.h"
#include "clientlib/http/Config.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/AccessDataLoader.h"
#include "clientlib/session/AndroidReferrerRequester.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/SessionLifeCycle.h"
#include "clientlib/session/UUIDLoader.h"
#include "clientlib/tracking/TrackingEventBridge.h"
#include "engine/image/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAndroid.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RealTimePump.h"

// A PNG picture of one colour, as the server sends it.
inline std::string PngBody(Color32 fill, int width = 4, int height = 4) {
    std::vector<uint8_t> bytes = Image(width, height, fill).EncodePng();
    return {bytes.begin(), bytes.end()};
}

class ClientLibFixture : public HeadlessFixture {
  public:
    // The library's run-wide state as a new process has it.
    static void ResetLibrary() {
        Zorvan::PromotionData::Reset();
        Zorvan::UUIDLoader::uuid.clear();
        Zorvan::UUIDLoader::isTrackingEnabled = false;
        Zorvan::UUIDLoader::advertisingId.clear();
        Zorvan::CrossPromotion::hasAgreed = true;
        Zorvan::CP::isFirst = true;
    }

  protected:
    using Response = LocalHttpServer::Response;
    using Request = LocalHttpServer::Request;

    void SetUp() override {
        HeadlessFixture::SetUp();
        ResetLibrary();
        Zorvan::Config::Apply({.host = server.base(), .gameId = 7, .appVersion = "1.2"});
        device = &Platform::Use<RecordingDevice>();
        android = &Platform::Use<RecordingAndroid>();
        android->hasActivity = false;
    }
    void TearDown() override {
        ResetLibrary();
        Zorvan::Config::Apply({});
        HeadlessFixture::TearDown();
    }

    // The session with its requesters, the controller and the tracking bridge.
    void BuildSession() {
        GameObject* sessionGo = MakeObject("SessionLifeCycle");
        session = sessionGo->AddComponent<Zorvan::SessionLifeCycle>();
        session->uuidLoader = MakeWith<Zorvan::UUIDLoader>("UUIDLoader", sessionGo);
        session->accessDataLoader = MakeWith<Zorvan::AccessDataLoader>("AccessDataLoader", sessionGo);
        session->referrerRequester = MakeWith<Zorvan::AndroidReferrerRequester>("Referrer", sessionGo);
        controller = MakeWith<Zorvan::CrossPromotion>("CrossPromotion");
        session->crossPromotion = controller;
        bridge = MakeWith<Zorvan::Event::TrackingEventBridge>("TrackingEventBridge");
    }

    // The consent window's parts (inactive until the controller opens it).
    void BuildConsent() {
        GameObject* root = MakeObject("PrivacyPopup");
        root->SetActive(false);
        popup = root->AddComponent<Zorvan::View::PrivacyPopup>();
        popup->frame = MakeObject("Frame", root);
        popup->waitPopupGO = MakeObject("WaitPopup", root);
        popup->waitPopupGO->SetActive(false);
        popup->frame->SetActive(false);
        GameObject* guideGo = MakeObject("TurnOnOffWindow", root);
        guide = guideGo->AddComponent<Zorvan::View::TurnOnOffWindow>();
        guide->privatyPopup = popup;
        popup->turnOnOffWindow = guide;
        loader = MakeWith<Zorvan::Http::TextLoader>("TextLoader");
        loader->privacyPopup = popup;
        loader->zorvanDescription = "Default policy";
        popup->textLoader = loader;
        thirdParties = MakeObject("ThirdParties");
        thirdParties->SetActive(false);
        popup->thirdParties = thirdParties;
        if (controller) controller->privacyPopup = popup;
    }

    template <class P>
    bool Pump(P&& pred, double maxSeconds = 5) {
        return PumpUntil(*engine, pred, maxSeconds);
    }
    // Steps until no request of the library is in flight.
    bool Settle(double maxSeconds = 5) {
        return Pump([this] { return engine->System<HttpClient>().pending() == 0; }, maxSeconds);
    }
    // The paths the server has seen, in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
    SettingsStore& store() { return SettingsStore::Default(); }

    LocalHttpServer server;
    RecordingDevice* device = nullptr;
    RecordingAndroid* android = nullptr;
    Zorvan::SessionLifeCycle* session = nullptr;
    Zorvan::CrossPromotion* controller = nullptr;
    Zorvan::Event::TrackingEventBridge* bridge = nullptr;
    Zorvan::View::PrivacyPopup* popup = nullptr;
    Zorvan::View::TurnOnOffWindow* guide = nullptr;
    Zorvan::Http::TextLoader* loader = nullptr;
    GameObject* thirdParties = nullptr;
};
