#include "fuzz/FuzzSupport.h"

#include "engine/core/Log.h"

namespace casebook::fuzz {

void QuietLog() {
    engine::log::SetStderr(false);
    engine::log::SetSink({});
}

}  // namespace casebook::fuzz
