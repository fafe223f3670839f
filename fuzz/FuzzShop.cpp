// Shop catalogues: any text gives a list of products (possibly none), never a crash.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/shop/ShopConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto items = game::ShopConfig::Parse(casebook::fuzz::AsText(data, size), "fuzz");
    for (const auto& item : items)
        if (item.SKU().empty() || item.Amount < 0) std::abort();  // such entries are left out
    return 0;
}
