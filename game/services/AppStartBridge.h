#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

// Keeps the player's install-referral keyword for the story catalogue: read from the host
// once, replaced when the host reports one later, and announced to the keyword listeners.
class AppStartBridge final : public engine::EngineModule {
public:
    static constexpr const char* RECEIVER = "AppStartBridge";
    using KeywordListener = std::function<void(const std::string&)>;

    explicit AppStartBridge(engine::Engine& engine);
    ~AppStartBridge() override;

    static AppStartBridge& Instance();
    // The referral keyword, or empty text when there is none.
    static std::string ReferKeyword();

    const std::optional<std::string>& referKeyword() const { return referKeyword_; }

    // Adds a listener owned by `owner`; RemoveKeywordUpdateListener(owner) takes it off.
    void AddKeywordUpdateListener(const void* owner, KeywordListener listener);
    void RemoveKeywordUpdateListener(const void* owner);
    bool HasKeywordUpdateListener(const void* owner) const;

    // The host's callback: stores the keyword and tells every listener.
    void OnReferKeywordReceived(const std::string& keyword);

private:
    struct Listener {
        const void* owner;
        KeywordListener call;
    };
    engine::Engine& engine_;
    engine::Object receiverOwner_;  // the identity the host bridge delivers to
    std::optional<std::string> referKeyword_;
    std::vector<Listener> listeners_;
};

}  // namespace game
