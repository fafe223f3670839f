// The cross-promotion offer document from the host: any text reads as offers or none,
// the offers write back as a stored record that reads the same, and every media URL gets a
// flat cache name inside the cache folder.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/crosspromo/AdContent.h"
#include "game/crosspromo/DownloadManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = casebook::fuzz::AsText(data, size);
    auto document = game::TransferFlowAd::Parse(text, "fuzz");
    if (!document) return 0;
    if (document->offers.size() > game::TransferFlowAd::MAX_OFFERS) __builtin_trap();
    const std::string stored = document->ToJson();
    auto again = game::TransferFlowAd::Parse(stored, "fuzz");
    if (!again || again->offers.size() != document->offers.size()) __builtin_trap();
    for (const game::AdContent& offer : document->offers) {
        for (const std::string* url : {&offer.img, &offer.iconUrl, &offer.video}) {
            const std::string name = game::DownloadManager::CacheFileName(*url);
            if (name.find('/') != std::string::npos || name.find("..") != std::string::npos || name.size() > 255)
                __builtin_trap();
        }
    }
    return 0;
}
