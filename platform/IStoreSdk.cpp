/*
 * Gives each purchase outcome a fixed name; a value outside the enum also reads as "Failed".
 */
#include "platform/IStoreSdk.h"

const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Success:
            return "Success";
        case PurchaseResult::Cancelled:
            return "Cancelled";
        case PurchaseResult::Failed:
            return "Failed";
    }
    return "Failed";
}
