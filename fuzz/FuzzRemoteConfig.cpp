// The remote configuration from the host: every member the game reads comes out as a
// number or a default, and a member of any shape serialises for the log.
#include <string>

#include "engine/core/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/foundation/ConfigController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = casebook::fuzz::AsText(data, size);
    for (const char* key : {"level_time", "punish_time", "interstial", "trf_ad", "delay_hint_ad", "free_hint_mode"}) {
        auto value = game::ConfigController::TriggerIn(text, key);
        if (!value) continue;
        (void)game::ConfigController::ReadInt(*value);
        (void)engine::DumpJson(*value);
        if (value->is_object())
            for (const auto& member : value->items()) (void)game::ConfigController::ReadInt(member.value());
    }
    return 0;
}
