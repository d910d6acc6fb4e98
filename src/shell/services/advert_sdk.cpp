/*
 * Names advert error codes for the log.
 */
#include "shell/services/advert_sdk.hpp"

namespace shell {

const char* toString(AdvertError error) {
    switch (error) {
        case AdvertError::NoFill: return "NoFill";
        case AdvertError::NetworkError: return "NetworkError";
        case AdvertError::Timeout: return "Timeout";
        case AdvertError::NotReady: return "NotReady";
        case AdvertError::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enumeration; the returned names are literals, so nobody
    // frees them.
    return "Unknown";
}

}  // namespace shell
