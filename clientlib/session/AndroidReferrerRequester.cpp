/*
 * Passes the install referrer from the platform to the back end in two separate steps. Receiving
 * it stores the text and raises an event; sending waits for a call to request, because the address
 * also needs the device UUID, which may come later than the referrer.
 */
#include "clientlib/session/AndroidReferrerRequester.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Parameter.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "clientlib/session/UUIDLoader.h"
#include "platform/Platform.h"

namespace Zorvan {

using C = Http::ZorvanHttpConfig;

void AndroidReferrerRequester::Start() {
    if (!Config::hasBackend()) return;
    Platform::Android().RequestInstallReferrer(
        [this](const std::string& referrer) { onNativeMessageReceive(referrer); }, this);
}

void AndroidReferrerRequester::onNativeMessageReceive(const std::string& referrer) {
    // Stored before the event is raised, since a listener may call request at once, and that reads
    // it.
    message = referrer;
    onMessageReceive.Raise();
}

void AndroidReferrerRequester::request() {
    std::string address = resolve(C::GET_REQ_LOG);
    addResource(address, Config::GAME_ID);
    addResource(address, UUIDLoader::uuid);
    addResource(address, C::REQ_RESOURCE_REFERRER);
    Http::Parameter parameter(address);
    parameter.addParamater("referrer", message);
    sendGETRequest(parameter.getUrl(), false);
}

}  // namespace Zorvan
