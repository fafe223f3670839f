/*
 * Forwards the game's requests to the engine and its backend, and screens links before they leave
 * the app. OpenURL relies on IsOpenableURL, which accepts a link only if its scheme is in a fixed
 * list.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 4> OPENABLE_SCHEMES = {"http", "https", "mailto", "market"};

std::string LowerScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}
}  // namespace

int Platform::ScreenWidth() const { return engine_.backend().ScreenSize().x; }

int Platform::ScreenHeight() const { return engine_.backend().ScreenSize().y; }

bool Platform::IsOpenableURL(std::string_view url) {
    // Control characters could split the link into several arguments of an opener.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    std::string scheme = LowerScheme(url);
    if (std::find(OPENABLE_SCHEMES.begin(), OPENABLE_SCHEMES.end(), scheme) == OPENABLE_SCHEMES.end()) return false;
    // Something must follow the colon: "mailto:" has size 7, which is 6 + 1, and is refused.
    return url.size() > scheme.size() + 1;
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        log::Warning("Platform: refusing to open '{}'", url);
        return false;
    }
    return engine_.backend().OpenURL(url);
}

void Platform::Quit() { engine_.RequestQuit(); }

void Platform::Vibrate(int milliseconds) { engine_.backend().Vibrate(std::max(0, milliseconds)); }

}  // namespace engine
