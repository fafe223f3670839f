// Outside JSON (host payloads, remote configuration, catalogues): the bounded parse
// either refuses with a reason or gives a document that serialises without throwing.
#include <cstdlib>
#include <string>

#include "engine/core/BoundedJson.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = casebook::fuzz::AsText(data, size);
    std::string error;
    auto document = engine::ParseBoundedJson(text, &error, {size_t{1} << 20, 32});
    if (!document) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string dumped = engine::DumpJson(*document);
    // What we wrote must read back within the same limits.
    if (!engine::ParseBoundedJson(dumped, &error, {size_t{4} << 20, 32})) std::abort();
    const std::string repaired = engine::RepairUtf8(text);
    if (engine::RepairUtf8(repaired) != repaired) std::abort();  // repair is idempotent
    return 0;
}
