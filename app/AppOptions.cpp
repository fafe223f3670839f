/*
 * Turns the command line into an AppOptions in two passes. The first walks the arguments in order,
 * splits `--name=value` and checks values one at a time; the second, after the loop, checks the
 * options against each other and settles the mode. Either pass stops at the first problem it
 * finds, with an error text and an empty result. Several values for the development host are tried
 * on a throwaway DevHostOptions, so its setters decide what is accepted.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <utility>

#include "engine/backend/sdl/SdlBackend.h"
#include "host/DevHost.h"

namespace app {

namespace {
// Succeeds only when the whole text is one decimal number that fits an int: `12px` stops before
// the `p`, an empty text or `+5` gives no number, and 3000000000 is out of range. `-5` is read, so
// callers check the lower bound themselves.
bool ParseInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Same whole-text rule as ParseInt, over the full 64-bit range. from_chars takes no minus sign for
// an unsigned type, so `-1` fails instead of wrapping round to the largest seed.
bool ParseSeed(std::string_view text, uint64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A link as the desktop passes it: a URL scheme ("casebook:") in front.
bool LooksLikeLink(std::string_view arg) {
    const size_t colon = arg.find(':');
    // The scheme needs at least one character and must start with a letter, so `:code` and `7up:x`
    // are not links.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(arg[0])))
        return false;
    for (char c : arg.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// Splits `540x960` at index 3, the first x of either case. A second x, as in `5x6x7`, stays in the
// height text and fails there. `size` may be half written on failure, so use it only after
// success.
bool ParseSize(std::string_view text, engine::Vec2i& size) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    if (!ParseInt(text.substr(0, x), size.x) || !ParseInt(text.substr(x + 1), size.y)) return false;
    // Zero and negative sides parse as numbers and are turned away here. The upper bound comes
    // from the SDL backend but holds for headless sizes too.
    return size.x > 0 && size.y > 0 && size.x <= engine::SdlBackend::MAX_FRAME_SIDE &&
           size.y <= engine::SdlBackend::MAX_FRAME_SIDE;
}
}  // namespace

// `args` starts after the program name. When an option with a value is repeated, the later value
// replaces the earlier one. `error` is left alone on success.
std::optional<AppOptions> AppOptions::Parse(std::span<const std::string_view> args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view inlineValue;
        bool hasInline = false;
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Fetches the current option's value, from after the `=` or from the next argument. The
        // second way advances the loop's own index, so the value is not read again as an option;
        // it is taken whatever it looks like, even with a leading dash. Call it once per option,
        // as a second call could swallow another argument.
        auto value = [&](std::string_view& out) {
            if (hasInline) {
                out = inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // Many fields use empty to mean not given, so `--shots=` would otherwise pass without
            // any effect.
            if (out.empty()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            return true;
        };
        // For switches: with this check `--headless=no` is an error rather than being read as on.
        auto flag = [&] {
            if (!hasInline) return true;
            error = std::string(arg) + " takes no value";
            return false;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            if (!flag()) return std::nullopt;
            // Parsing goes on, so a wrong argument or combination still gives an error even with
            // --help.
            options.help = true;
        } else if (arg == "--window") {
            if (!flag()) return std::nullopt;
            options.mode = Mode::Window;
        } else if (arg == "--headless") {
            if (!flag()) return std::nullopt;
            options.mode = Mode::Headless;
        } else if (arg == "--show-fps") {
            if (!flag()) return std::nullopt;
            options.showFps = true;
        } else if (arg == "--drive") {
            if (!flag()) return std::nullopt;
            options.drive = true;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            options.screenshot = std::filesystem::path(v);
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            engine::Vec2i size;
            if (!ParseSize(v, size)) {
                error = "--size wants WIDTHxHEIGHT in pixels, for example 1080x1920 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.size = size;
        } else if (arg == "--scene") {
            if (!value(v)) return std::nullopt;
            options.scene = std::string(v);
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            int frames = 0;
            // `0` and `-3` parse as numbers and are refused by the range; 1000000 is the last
            // count accepted.
            if (!ParseInt(v, frames) || frames < 1 || frames > MAX_FRAMES) {
                error = "--frames wants a whole number from 1 to " + std::to_string(MAX_FRAMES) + " (got '" +
                        std::string(v) + "')";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--assets") {
            if (!value(v)) return std::nullopt;
            options.assetsDir = std::filesystem::path(v);
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            options.dataDir = std::filesystem::path(v);
        } else if (arg == "--host") {
            if (!value(v)) return std::nullopt;
            // There is no word for Default: leaving --host out keeps it, and ResolvedHost settles
            // it later.
            if (v == "none") {
                options.host = Host::None;
            } else if (v == "dev") {
                options.host = Host::Dev;
            } else if (v == "scripted") {
                options.host = Host::Scripted;
            } else {
                error = "--host wants none, dev or scripted (got '" + std::string(v) + "')";
                return std::nullopt;
            }
        } else if (arg == "--config") {
            if (!value(v)) return std::nullopt;
            options.configFile = std::filesystem::path(v);
        } else if (arg == "--url") {
            if (!value(v)) return std::nullopt;
            options.launchUrl = std::string(v);
        } else if (arg == "--refer") {
            if (!value(v)) return std::nullopt;
            options.referKeyword = std::string(v);
        } else if (arg == "--refer-mode") {
            if (!value(v)) return std::nullopt;
            // The probe is thrown away; it lends its setter so that the value is judged by the
            // host's own rule. Here the parsed number is copied out, while the similar options
            // below keep the text once their setter has accepted it.
            host::DevHostOptions probe;
            if (!probe.SetReferNewMode(v)) {
                error = "--refer-mode wants a whole number from 0 to 999 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.referNewMode = probe.referNewMode;
        } else if (arg == "--ads-delay") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetAdsDelay(v)) {
                error = "--ads-delay wants seconds from 0 to 3600 or never (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.adsDelay = std::string(v);
        } else if (arg == "--notify") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetNotify(v)) {
                error = "--notify wants hint, energy, chapter or clue (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.notify = std::string(v);
        } else if (arg == "--welcome-gift") {
            options.welcomeGift = true;
        } else if (arg == "--purchase") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetPurchase(v)) {
                error = "--purchase wants succeed, fail, cancel or cheat (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.purchase = std::string(v);
        } else if (arg == "--purchase-delay") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetPurchaseDelay(v)) {
                error = "--purchase-delay wants seconds from 0 to 3600 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.purchaseDelay = std::string(v);
        } else if (arg == "--gift-codes") {
            if (!value(v)) return std::nullopt;
            // The path is stored without opening the file, as for the other file and folder
            // options, so a missing file is not reported here.
            options.giftCodesFile = std::filesystem::path(v);
        } else if (arg == "--verify-delay") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetVerifyDelay(v)) {
                error = "--verify-delay wants seconds from 0 to 3600 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.verifyDelay = std::string(v);
        } else if (arg == "--offers") {
            if (!value(v)) return std::nullopt;
            options.offersFile = std::filesystem::path(v);
        } else if (arg == "--installed") {
            if (!value(v)) return std::nullopt;
            // Kept as given: unlike the delays around it, the list is not checked here.
            options.installed = std::string(v);
        } else if (arg == "--install-after") {
            if (!value(v)) return std::nullopt;
            host::DevHostOptions probe;
            if (!probe.SetInstallAfter(v)) {
                error = "--install-after wants seconds from 0 to 3600 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.installAfter = std::string(v);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            // 0 is a seed like any other; a missing --seed is told apart by the empty optional.
            uint64_t seed = 0;
            if (!ParseSeed(v, seed)) {
                error = "--seed wants a whole number from 0 to 18446744073709551615 (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--log-level") {
            if (!value(v)) return std::nullopt;
            static constexpr std::pair<std::string_view, engine::LogLevel> LEVELS[] = {
                {"debug", engine::LogLevel::Debug},
                {"info", engine::LogLevel::Info},
                {"warning", engine::LogLevel::Warning},
                {"error", engine::LogLevel::Error},
            };
            // The table is a plain array, so find_if gives a pointer into it, and the end pointer
            // means no name matched. The comparison is exact: `Info` is refused.
            const auto* level =
                std::find_if(std::begin(LEVELS), std::end(LEVELS), [v](const auto& named) { return named.first == v; });
            if (level == std::end(LEVELS)) {
                error = "--log-level wants debug, info, warning or error (got '" + std::string(v) + "')";
                return std::nullopt;
            }
            options.logLevel = level->second;
        } else if (arg == "--autoplay") {
            if (!value(v)) return std::nullopt;
            int levels = 0;
            // At least one level is required, so a set `autoplay` is also a positive count;
            // App::Run tests only whether it is set.
            if (!ParseInt(v, levels) || levels < 1 || levels > MAX_AUTOPLAY) {
                error = "--autoplay wants a number of levels from 1 to " + std::to_string(MAX_AUTOPLAY) + " (got '" +
                        std::string(v) + "')";
                return std::nullopt;
            }
            options.autoplay = levels;
        } else if (arg == "--shots") {
            if (!value(v)) return std::nullopt;
            options.shotsDir = std::filesystem::path(v);
        } else if (arg == "--level-screenshots") {
            if (!value(v)) return std::nullopt;
            options.levelShotsDir = std::filesystem::path(v);
        } else if (arg == "--christmas") {
            options.christmas = true;
        } else if (arg == "--christmas-screenshots") {
            if (!value(v)) return std::nullopt;
            options.christmasShotsDir = std::filesystem::path(v);
        } else if (!arg.starts_with("-") && LooksLikeLink(arg)) {
            // `casebook casebook://giftcode?code=ABC`, as the desktop opens a link.
            if (!options.launchUrl.empty()) {
                // --url fills the same field, so `--url=casebook:a casebook:b` ends here just as
                // two bare links do.
                error =
                    "only one link can open the game (got '" + options.launchUrl + "' and '" + std::string(arg) + "')";
                return std::nullopt;
            }
            options.launchUrl = std::string(arg);
        } else {
            // Quotes args[i], not `arg`, so that an `=value` cut off above still shows in the
            // message. A bare word without a scheme, such as `Home`, ends here too.
            error = "unknown argument '" + std::string(args[i]) + "'";
            return std::nullopt;
        }
    }
    // The options are checked together from here on, which has to wait until the loop has seen
    // them all. Each block that sets the mode to Headless tests for Window first, so an explicit
    // --window is refused instead of overwritten.
    if (options.drive) {
        if (options.mode == Mode::Window) {
            error = "--drive runs headless; it cannot go with --window";
            return std::nullopt;
        }
        if (!options.screenshot.empty() || options.frames) {
            error = "--drive takes its screenshots and frames as commands (screenshot FILE, frames N), not as options";
            return std::nullopt;
        }
        options.mode = Mode::Headless;
    }
    // Testing `host` itself is enough, since Default never resolves to None.
    if (options.host == Host::None &&
        (!options.configFile.empty() || !options.launchUrl.empty() || !options.referKeyword.empty() ||
         options.referNewMode || !options.notify.empty() || options.welcomeGift)) {
        error =
            "--config, --url, --refer, --refer-mode, --notify and --welcome-gift are answered by a host; they cannot "
            "go with --host none";
        return std::nullopt;
    }
    // Uses the resolved host, so the default counts: `--ads-delay 5` alone passes, with --drive it
    // is refused because the default is then Scripted, and `--drive --host dev --ads-delay 5`
    // passes again. The next three checks follow the same rule.
    if (!options.adsDelay.empty() && options.ResolvedHost() != Host::Dev) {
        error = "--ads-delay sets the development host's test ads; it needs --host dev";
        return std::nullopt;
    }
    if ((!options.purchase.empty() || !options.purchaseDelay.empty()) && options.ResolvedHost() != Host::Dev) {
        error = "--purchase and --purchase-delay set the development host's test purchases; they need --host dev";
        return std::nullopt;
    }
    if ((!options.giftCodesFile.empty() || !options.verifyDelay.empty()) && options.ResolvedHost() != Host::Dev) {
        error = "--gift-codes and --verify-delay set the development host's gift codes; they need --host dev";
        return std::nullopt;
    }
    if ((!options.offersFile.empty() || !options.installed.empty() || !options.installAfter.empty()) &&
        options.ResolvedHost() != Host::Dev) {
        error = "--offers, --installed and --install-after set the development host's offers; they need --host dev";
        return std::nullopt;
    }
    if (!options.screenshot.empty()) {
        if (options.mode == Mode::Window) {
            error = "--screenshot is taken headless; it cannot go with --window";
            return std::nullopt;
        }
        // Turns Auto into Headless, so App::Run does not open a window just because a display
        // exists.
        options.mode = Mode::Headless;
    }
    if (!options.shotsDir.empty() && !options.autoplay) {
        error = "--shots writes autoplay's screenshots; it needs --autoplay";
        return std::nullopt;
    }
    if (options.christmas && !options.autoplay) {
        error = "--christmas chooses what autoplay plays; it needs --autoplay";
        return std::nullopt;
    }
    // --shots with --autoplay satisfies the earlier check, but App::Run gives RunChristmas an
    // empty folder in this case, so the request would be lost without this test.
    if (options.christmas && !options.shotsDir.empty()) {
        error =
            "--shots writes the story levels' screenshots; Christmas autoplay takes none (see --christmas-screenshots)";
        return std::nullopt;
    }
    // These runs need no --headless of their own. `drive` is tested by itself because it has
    // already set the mode to Headless, so the mode alone would let `--drive --autoplay 3`
    // through.
    if (options.autoplay || !options.levelShotsDir.empty() || !options.christmasShotsDir.empty()) {
        if (options.mode == Mode::Window || options.drive) {
            error =
                "autoplay and the level screenshots run headless on their own; they cannot go with --window or --drive";
            return std::nullopt;
        }
        options.mode = Mode::Headless;
    }
    // Tests the settled mode. Auto is let through, because the display is looked at only in
    // App::Run.
    if (options.frames && options.mode == Mode::Window) {
        error = "--frames counts headless frames; it cannot go with --window";
        return std::nullopt;
    }
    return options;
}

// Never gives Default: an explicit --host wins, even over --drive, and only a missing one depends
// on `drive`. Parse relies on it for the development-host checks, so a change to the fallback also
// changes which options are accepted.
AppOptions::Host AppOptions::ResolvedHost() const {
    if (host != Host::Default) return host;
    return drive ? Host::Scripted : Host::Dev;
}

// The adjacent literals join into one text, and a line ends only where a newline is written; the
// --offers entry spans two literals. The defaults named here are typed by hand, so a change to
// `scene` or ResolvedHost needs the same change in this text.
std::string AppOptions::Usage() {
    return "usage: casebook [options] [LINK]\n"
           "  LINK                  a link the game opens with (casebook://giftcode?code=ABC); when a game\n"
           "                        already runs on the same data folder, it is handed to that game\n"
           "  (no options)          open the window, or run the headless demo when there is no display\n"
           "  --window              open the window (fails without a display)\n"
           "  --headless            run without a window; writes a screenshot of the scene\n"
           "  --drive               headless, one command per line on standard input, one JSON answer\n"
           "                        per line on standard output (docs/driver.md)\n"
           "  --screenshot FILE     headless: write the frame after --frames frames to FILE (PNG)\n"
           "  --size WxH            window size in points, or headless frame size in pixels\n"
           "  --scene NAME          the scene to show (default Home)\n"
           "  --frames N            headless: frames to run first (1/60 s each)\n"
           "  --show-fps            window: a box in the top-left corner with the frame time (mean and longest\n"
           "                        of the last half second) and the frames shown a second; also logged\n"
           "  --assets DIR          the shipped content (default: assets/ next to the program or its sources)\n"
           "  --data-dir DIR        the store, analytics and caches (default: the system's per-user data folder)\n"
           "  --host KIND           the native host: none, dev or scripted (default: scripted with --drive, else dev)\n"
           "  --config FILE         the remote configuration the host answers (JSON)\n"
           "  --url URL             the link the app was opened with\n"
           "  --refer KEYWORD       the install referral keyword\n"
           "  --refer-mode N        the host's referral path (getRfNewMode; 2 is a player referred to the quiz)\n"
           "  --notify KIND         the app was opened from a notification: hint, energy, chapter or clue\n"
           "  --welcome-gift        the host says the welcome gift is due\n"
           "  --ads-delay S|never   development host: seconds before a test ad loads (default 1), or never\n"
           "  --purchase OUTCOME    development host: test purchases succeed (default), fail, cancel or cheat\n"
           "  --purchase-delay S    development host: seconds before a test purchase answers (default 1)\n"
           "  --gift-codes FILE     development host: the gift codes it accepts (JSON; sample: host/gift_codes.json)\n"
           "  --verify-delay S      development host: seconds before a gift code is answered (default 1)\n"
           "  --offers FILE         development host: the cross-promotion offers it answers (JSON; "
           "host/offers/sample.json)\n"
           "  --installed PKG,...   development host: apps already installed\n"
           "  --install-after S     development host: an offer's store link installs its app S seconds later\n"
           "  --seed N              seed of every random draw\n"
           "  --log-level LEVEL     the least log lines on standard error: debug, info (default of optimised\n"
           "                        builds), warning or error\n"
           "  --autoplay N          headless: play N story levels from the stored progress, one line each\n"
           "  --shots DIR           with --autoplay: write a screenshot of each level into DIR\n"
           "  --level-screenshots DIR  headless: write the level screen's documentation screenshots\n"
           "  --christmas           with --autoplay: play N Christmas levels (from the stored Christmas progress)\n"
           "  --christmas-screenshots DIR  headless: write the Christmas level's documentation screenshots\n"
           "  --help                this text\n";
}

}  // namespace app
