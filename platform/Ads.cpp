/*
 * Turns an advert's end state into upper-case text; a value outside the enumeration also gives
 * UNKNOWN.
 */
#include "platform/Ads.h"

namespace nebula {

std::string_view CompletionName(AdCompletion state) {
    switch (state) {
    case AdCompletion::Completed:
        return "COMPLETED";
    case AdCompletion::Skipped:
        return "SKIPPED";
    case AdCompletion::Unknown:
        break;
    }
    return "UNKNOWN";
}

}  // namespace nebula
