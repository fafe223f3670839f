/*
 * Takes two kinds of message from the host, a referral keyword and an opened link, and passes them
 * to listeners. A link goes from HandleOpenURL through ParseOpenUrl to ReadLink, which refuses it
 * or cuts it into a command and parameters; only a link that reads reaches the listeners. A
 * keyword is stored and then announced. Listeners are kept under their owner's address alone, so
 * an owner has to take its listeners off before it goes away.
 */
#include "game/services/AppStartBridge.h"

#include <uriparser/Uri.h>

#include <algorithm>
#include <cctype>

#include "game/foundation/CurrentEngine.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/OnceLog.h"
#include "game/foundation/PlatformUtils.h"

namespace game {

namespace {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t cp = 0;
        // The lead byte fixes how many bytes follow. 0x80 to 0xBF only continue a character, 0xC0
        // and 0xC1 could only begin overlong ASCII, and 0xF5 and up would pass U+10FFFF, so none
        // of them may lead.
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // n - i counts the lead byte too, so it must exceed extra. A three-byte lead with one byte
        // after it has 2 left against extra = 2 and is refused.
        if (n - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The lead byte alone can't rule out these cases: E0 80 80 decodes to 0, below the 0x800
        // that needs three bytes. Two-byte forms need no check, as a lead of 0xC2 already gives at
        // least 0x80.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// afterLast points one past the end. A part that is absent and one that is present but empty both
// come back as an empty view, and the view lasts only as long as the text it points into.
std::string_view Range(const UriTextRangeA& range) {
    if (!range.first || !range.afterLast || range.afterLast < range.first) return {};
    return {range.first, static_cast<size_t>(range.afterLast - range.first)};
}

// A parsed URI that frees itself.
class ParsedUri {
public:
    explicit ParsedUri(std::string_view text) : text_(text) {
        const char* error = nullptr;
        ok_ = uriParseSingleUriExA(&uri_, text_.data(), text_.data() + text_.size(), &error) == URI_SUCCESS;
    }
    ~ParsedUri() {
        if (ok_) uriFreeUriMembersA(&uri_);
    }
    // A copy would free the same members twice, and its ranges would point into the other object's
    // text.
    ParsedUri(const ParsedUri&) = delete;
    ParsedUri& operator=(const ParsedUri&) = delete;

    bool ok() const { return ok_; }
    std::string_view host() const { return ok_ ? Range(uri_.hostText) : std::string_view(); }
    std::string_view query() const { return ok_ ? Range(uri_.query) : std::string_view(); }

private:
    // The ranges in uri_ point into this copy, not into the caller's text, so it has to live as
    // long as uri_.
    std::string text_;
    UriUriA uri_{};
    bool ok_ = false;
};

// Splits `text` at any of `separators`, dropping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, find_first_of gives npos and min turns it into the text's end;
        // start then moves past the size and the loop stops. "a&&b" gives "a" and "b". The pieces
        // are views into text.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

const char* FaultText(AppStartBridge::LinkFault fault) {
    switch (fault) {
        case AppStartBridge::LinkFault::Empty: return "it is empty";
        // The size is written out here, so it has to change together with MAX_URL_BYTES.
        case AppStartBridge::LinkFault::TooLong: return "it is longer than 8 KiB";
        case AppStartBridge::LinkFault::NotUtf8: return "it is not UTF-8";
        case AppStartBridge::LinkFault::NotAUrl: return "it is not a URL";
        case AppStartBridge::LinkFault::NoHost: return "it has no host part";
    }
    return "it cannot be read";
}

}  // namespace

AppStartBridge::AppStartBridge(engine::Engine& engine) : engine_(engine) {
    // Read before the receiver is registered, so a keyword that the host reports later replaces
    // this one and not the reverse.
    referKeyword_ = PlatformUtils::GetReferKeywordOrNone();
    engine_.Get<HostBridge>().RegisterReceiver(
        RECEIVER, &receiverOwner_,
        {{"OnReferKeywordReceived", [this](const std::string& text) { OnReferKeywordReceived(text); }},
         {"HandleOpenURL", [this](const std::string& text) { HandleOpenURL(text); }}});
}

AppStartBridge::~AppStartBridge() {
    // The registered callbacks hold this, so they must be off the bridge before the object dies.
    // Find is tested because the bridge may have gone first.
    if (auto* bridge = engine_.Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, &receiverOwner_);
}

AppStartBridge& AppStartBridge::Instance() { return CurrentModule<AppStartBridge>(); }

// No keyword and a received empty one look the same here; referKeyword() tells them apart.
std::string AppStartBridge::ReferKeyword() { return Instance().referKeyword_.value_or(std::string()); }

// An empty function is dropped, since calling one throws. An owner may add several listeners: each
// is called, and removal takes them all off.
void AppStartBridge::AddKeywordUpdateListener(const void* owner, KeywordListener listener) {
    if (listener) listeners_.push_back({owner, std::move(listener)});
}

void AppStartBridge::RemoveKeywordUpdateListener(const void* owner) {
    std::erase_if(listeners_, [owner](const auto& l) { return l.owner == owner; });
}

bool AppStartBridge::HasKeywordUpdateListener(const void* owner) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [owner](const auto& l) { return l.owner == owner; });
}

void AppStartBridge::AddInterAppListener(const void* owner, InterAppListener listener) {
    if (listener) interAppListeners_.push_back({owner, std::move(listener)});
}

void AppStartBridge::RemoveInterAppListener(const void* owner) {
    std::erase_if(interAppListeners_, [owner](const auto& l) { return l.owner == owner; });
}

bool AppStartBridge::HasInterAppListener(const void* owner) const {
    return std::any_of(interAppListeners_.begin(), interAppListeners_.end(),
                       [owner](const auto& l) { return l.owner == owner; });
}

void AppStartBridge::OnReferKeywordReceived(const std::string& keyword) {
    // Stored before the calls, so a listener that asks ReferKeyword() gets the new keyword.
    referKeyword_ = keyword;
    // A listener may remove itself (a catalogue rebuild does), so call a snapshot.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) l.call(keyword);
}

void AppStartBridge::HandleOpenURL(const std::string& url) {
    if (!ParseOpenUrl(url)) return;
    // Copies, because a listener may open another link, and ParseOpenUrl would then reset the
    // members while this round is still running. The dereference holds because ParseOpenUrl
    // returned true only after setting the command.
    const std::string command = *openCommand_;
    const std::optional<Parameters> parameters = openParameters_;
    const auto snapshot = interAppListeners_;
    for (const auto& l : snapshot) l.call(command, parameters);
}

bool AppStartBridge::ParseOpenUrl(std::string_view url) {
    // Cleared before reading, so a refused link also removes what an earlier link left.
    openCommand_.reset();
    openParameters_.reset();
    auto read = ReadLink(url);
    if (auto* fault = std::get_if<LinkFault>(&read)) {
        // An empty launch link is the ordinary start; only a link that came and failed is news.
        if (*fault != LinkFault::Empty) {
            // Cut to 256 bytes first, so a refused link of any length adds only a short text to
            // the log.
            const std::string clipped = OnceLog::Clip(url.substr(0, 256));
            OnceLog::Report("launch link", clipped, "AppStartBridge: ignoring the link '{}': {}", clipped,
                            FaultText(*fault));
        }
        return false;
    }
    auto& link = std::get<Link>(read);
    openCommand_ = std::move(link.command);
    openParameters_ = std::move(link.parameters);
    return true;
}

std::variant<AppStartBridge::Link, AppStartBridge::LinkFault> AppStartBridge::ReadLink(std::string_view url) {
    if (url.empty()) return LinkFault::Empty;
    // The length is checked before the UTF-8 scan and the parse, so neither ever runs over more
    // than MAX_URL_BYTES.
    if (url.size() > MAX_URL_BYTES) return LinkFault::TooLong;
    if (!IsUtf8(url)) return LinkFault::NotUtf8;
    ParsedUri uri(url);
    if (!uri.ok()) return LinkFault::NotAUrl;
    if (uri.host().empty()) return LinkFault::NoHost;
    // Hosts are case-insensitive, so "GiftCode" is the command "giftcode".
    std::string command(uri.host());
    // The lambda takes unsigned char because std::tolower is undefined for a negative char.
    std::transform(command.begin(), command.end(), command.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The command and the parameters are strings of their own, so the Link stays valid after uri
    // is freed.
    return Link{std::move(command), ParseQuery(uri.query())};
}

// Needs no host part, unlike ReadLink, so a URL that is refused as a launch link may still give
// its parameters.
std::optional<AppStartBridge::Parameters> AppStartBridge::ParseQueryParameters(std::string_view uri) {
    if (uri.empty() || uri.size() > MAX_URL_BYTES) return std::nullopt;
    ParsedUri parsed(uri);
    if (!parsed.ok()) return std::nullopt;
    return ParseQuery(parsed.query());
}

std::optional<AppStartBridge::Parameters> AppStartBridge::ParseQuery(std::string_view query) {
    if (query.empty()) return std::nullopt;
    // Drops leading question marks. A query made of nothing else becomes empty and gives an empty
    // map, not nullopt.
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    Parameters parameters;
    for (std::string_view part : Split(query, "&;")) {
        // "a=1&b=x=y&a=2&c" gives a = "1,2", b = "x=y" and c = "".
        const auto pieces = Split(part, "=");
        // A part made only of "=" has no pieces, and pieces[0] below would not exist.
        if (pieces.empty()) continue;
        std::string value;
        for (size_t i = 1; i < pieces.size(); ++i) {
            if (i > 1) value += '=';
            value += pieces[i];
        }
        // value is passed as a copy, so it is still whole for the append when the key was already
        // there.
        auto [it, inserted] = parameters.try_emplace(std::string(pieces[0]), value);
        if (!inserted) it->second += "," + value;
    }
    return parameters;
}

}  // namespace game
