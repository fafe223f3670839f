// The host's verification answers for gift codes: any text gives a verdict, and only an
// accepted answer grants, never a negative or absurd amount.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/services/GiftCodeResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::GiftCodeResponse;
    const GiftCodeResponse r = GiftCodeResponse::Parse(casebook::fuzz::AsText(data, size));
    if (r.status == GiftCodeResponse::Status::Ok) {
        if (r.diamond < 0 || r.diamond > GiftCodeResponse::MAX_DIAMOND || !r.message.empty()) std::abort();
    } else {
        if (r.status != GiftCodeResponse::Status::Unknown || r.diamond != 0) std::abort();
        // The host's own message, or the game's for an answer it could not read.
        if (r.message != GiftCodeResponse::UNKNOWN_ERROR && r.message.size() > size) std::abort();
    }
    return 0;
}
