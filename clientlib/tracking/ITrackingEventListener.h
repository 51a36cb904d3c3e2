// ITrackingEventListener: a sender of one kind of tracking event; the argument is the event's value as text.
#pragma once

#include <string>

namespace Zorvan::Event {

class ITrackingEventListener {
  public:
    virtual ~ITrackingEventListener() = default;
    virtual void onTriggerTrackingEvent(const std::string& arg) = 0;
};

}  // namespace Zorvan::Event
