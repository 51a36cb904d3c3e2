/*
 * Reads the stored choice afresh on each call, keeping no copy.
 */
#include "lobby/services/ServiceConsent.h"

#include "clientlib/consent/PrivacyPopup.h"

bool ServiceConsent::Agreed() {
    return Zorvan::View::PrivacyPopup::storedConsent() == 1;
}
