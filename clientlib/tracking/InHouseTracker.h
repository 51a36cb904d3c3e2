// InHouseTracker: the promotion trackers, exposure and click, sent fire and forget. A badge's events carry
// no "rid".
#pragma once

#include <string>

#include "clientlib/http/HttpsClient.h"
#include "clientlib/http/PromotionType.h"

namespace Zorvan::Event {

class InHouseTracker : public Http::HttpsClient {
  public:
    virtual void trigger(PromotionType type, int gameId);
    virtual std::string getUrl(PromotionType type, int gameId);
    virtual std::string addParamater(const std::string& address);
};

class ClickTracker : public InHouseTracker {
  public:
    std::string getUrl(PromotionType type, int gameId) override;
    std::string addParamater(const std::string& address) override;
};

class ExposeTracker : public InHouseTracker {
  public:
    std::string getUrl(PromotionType type, int gameId) override;
    std::string addParamater(const std::string& address) override;
};

}  // namespace Zorvan::Event
