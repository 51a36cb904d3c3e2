// ServiceConsent: whether the outside services (ads location targeting, the device id handed to
// attribution) may use what identifies the player: only once the consent step has stored an agreement
// ("GDPRAgreement" = 1). No stored choice, or a refusal, means no. Read it each time it matters: the
// player can change it from the privacy button. Main thread only.
#pragma once

class ServiceConsent {
  public:
    static bool Agreed();
};
