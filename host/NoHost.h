#pragma once

#include "game/foundation/NativeHost.h"

namespace host {

// The absent host: it has no classes, every call yields nothing (so every operation
// returns its no-host default) and no callback ever arrives.
class NoHost final : public game::NativeHost {
public:
    bool HasClass(std::string_view) const override { return false; }
    game::HostValue CallStatic(std::string_view, std::string_view, const game::HostArgs&) override { return {}; }
};

}  // namespace host
