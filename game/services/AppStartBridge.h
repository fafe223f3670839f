#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

// Turns the links the app is opened with (or handed while it runs) into a command and its
// parameters for whoever listens, and keeps the player's install-referral keyword for the
// story catalogue: read from the host once, replaced when the host reports one later, and
// announced to the keyword listeners.
class AppStartBridge final : public engine::EngineModule {
public:
    static constexpr const char* RECEIVER = "AppStartBridge";
    // Longer links are refused unread: nothing the game acts on comes near it.
    static constexpr size_t MAX_URL_BYTES = 8 * 1024;

    using Parameters = std::map<std::string, std::string>;
    using KeywordListener = std::function<void(const std::string&)>;
    using InterAppListener =
        std::function<void(const std::string& command, const std::optional<Parameters>& parameters)>;

    // A link read into its command (the URL's host part) and its query parameters.
    struct Link {
        std::string command;
        std::optional<Parameters> parameters;
    };
    // Why a link was refused.
    enum class LinkFault { Empty, TooLong, NotUtf8, NotAUrl, NoHost };

    explicit AppStartBridge(engine::Engine& engine);
    ~AppStartBridge() override;

    static AppStartBridge& Instance();
    // The referral keyword, or empty text when there is none.
    static std::string ReferKeyword();

    const std::optional<std::string>& referKeyword() const { return referKeyword_; }
    // The command and parameters of the last link that could be read, or none.
    const std::optional<std::string>& OpenCommand() const { return openCommand_; }
    const std::optional<Parameters>& OpenParameters() const { return openParameters_; }

    // Adds a listener owned by `owner`; RemoveKeywordUpdateListener(owner) takes it off.
    void AddKeywordUpdateListener(const void* owner, KeywordListener listener);
    void RemoveKeywordUpdateListener(const void* owner);
    bool HasKeywordUpdateListener(const void* owner) const;
    // The same for the listeners of links (command, parameters).
    void AddInterAppListener(const void* owner, InterAppListener listener);
    void RemoveInterAppListener(const void* owner);
    bool HasInterAppListener(const void* owner) const;

    // The host's callback: stores the keyword and tells every listener.
    void OnReferKeywordReceived(const std::string& keyword);
    // The host's callback for a link that arrived while the app runs: when it reads, every
    // link listener hears its command and parameters.
    void HandleOpenURL(const std::string& url);
    // Reads `url` into OpenCommand and OpenParameters (both none first); false, logged once,
    // for a link that is empty, too long, not UTF-8, not a URL or without a host part.
    bool ParseOpenUrl(std::string_view url);

    // Reads a link without touching any state.
    static std::variant<Link, LinkFault> ReadLink(std::string_view url);
    // The parameters of a URL's query, exactly as written (no percent-decoding): parts
    // split at "&" and ";", each split at "=" into a key and a value (pieces after the
    // second joined back with "="), repeated keys joined with ","; none when the URL has no
    // query or cannot be read.
    static std::optional<Parameters> ParseQueryParameters(std::string_view uri);
    // The same for a query text already cut out of its URL.
    static std::optional<Parameters> ParseQuery(std::string_view query);

private:
    template <class F>
    struct Listener {
        const void* owner;
        F call;
    };
    engine::Engine& engine_;
    engine::Object receiverOwner_;  // the identity the host bridge delivers to
    std::optional<std::string> referKeyword_;
    std::optional<std::string> openCommand_;
    std::optional<Parameters> openParameters_;
    std::vector<Listener<KeywordListener>> listeners_;
    std::vector<Listener<InterAppListener>> interAppListeners_;
};

}  // namespace game
