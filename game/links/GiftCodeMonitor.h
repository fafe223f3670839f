#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/foundation/SceneInstances.h"
#include "game/services/AppStartBridge.h"
#include "game/services/GiftCodeResponse.h"

namespace game {

class GiftCodeRewardDialog;

// Redeems gift codes that arrive as links ("giftcode" with the parameter "code"): asks
// the host to verify each code under the gift-box dialog, and pays the accepted coins
// when the player closes the box. The accepted coins are reserved in the wallet at once,
// so a run that ends before the box is closed still credits them, once, at the next start.
// A long-lived service; at start-up it also hands the launch link to itself.
class GiftCodeMonitor final : public SceneSingleton<GiftCodeMonitor> {
public:
    // The name under which the host addresses this receiver.
    static constexpr const char* RECEIVER = "GiftCodeMonitor";
    static constexpr const char* DIALOG = "GiftCodeRewardDialog";
    static constexpr const char* GIFT_CODE_COMMAND = "giftcode";
    static constexpr const char* CODE_PARAMETER = "code";
    static constexpr const char* NETWORK_ERROR = "Network error";
    // Game time between handling the launch link and listening for later links.
    static constexpr float LAUNCH_MONITOR_DELAY = 0.1f;

    bool isMonitoring() const { return isMonitoring_; }
    // The open gift dialog, or null.
    GiftCodeRewardDialog* dialog() const;

    void StartMonitoring();
    void StopMonitoring();
    // Verifies the code of a "giftcode" link; every other command is ignored.
    void HandleOpenCommand(const std::string& command, const std::optional<AppStartBridge::Parameters>& parameters);
    // Opens the gift box and asks the host about `code` (nothing without a host).
    void VerifyGiftCode(const std::string& code);

    // Host callbacks.
    void OnGiftCodeVerificationCallback(const std::string& value);
    void OnGiftCodeVerificationError(const std::string& value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Closes the gift dialog unless the player already did.
    void CloseDialogIfAvailable();

    bool isMonitoring_ = false;
    engine::Ref<GiftCodeRewardDialog> dialog_;
};

}  // namespace game
