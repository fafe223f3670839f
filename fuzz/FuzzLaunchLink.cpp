// Launch links from the desktop or the host: a link is read into a command and parameters
// or refused with a reason, and what is read is made only of the link's own text.
#include <cstdlib>
#include <string>
#include <variant>

#include "fuzz/FuzzSupport.h"
#include "game/services/AppStartBridge.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    casebook::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::AppStartBridge;
    const std::string_view text = casebook::fuzz::AsText(data, size);
    const auto read = AppStartBridge::ReadLink(text);
    if (const auto* link = std::get_if<AppStartBridge::Link>(&read)) {
        Check(!text.empty() && text.size() <= AppStartBridge::MAX_URL_BYTES);
        Check(!link->command.empty() && link->command.size() <= text.size());
        for (char c : link->command) Check(c < 'A' || c > 'Z');
        if (link->parameters) {
            for (const auto& [key, value] : *link->parameters) {
                // Keys are pieces of the query as written; values at most the query's length.
                Check(!key.empty() && text.find(key) != std::string_view::npos);
                Check(key.find_first_of("&;=") == std::string::npos);
                Check(value.size() <= text.size() + link->parameters->size() * 2);
            }
        }
        Check(AppStartBridge::ParseQueryParameters(text) == link->parameters);
    } else {
        const auto fault = std::get<AppStartBridge::LinkFault>(read);
        Check((fault == AppStartBridge::LinkFault::Empty) == text.empty());
        Check((fault == AppStartBridge::LinkFault::TooLong) == (text.size() > AppStartBridge::MAX_URL_BYTES));
    }
    // A query on its own follows the same splitting rules.
    if (auto parameters = AppStartBridge::ParseQuery(text)) {
        for (const auto& entry : *parameters) Check(!entry.first.empty());
    }
    return 0;
}
