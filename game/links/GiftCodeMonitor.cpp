/*
 * Carries a gift code from a link to the wallet. HandleOpenCommand picks the code out of a link,
 * VerifyGiftCode shows the box and asks the host, and the host's answer returns through one of the
 * two callbacks registered in Awake. An accepted answer opens the box or, when no box can take it,
 * adds the coins directly; a refusal or an error shows a toast and closes the box. The dialog
 * reference is the only state kept between question and answer.
 */
#include "game/links/GiftCodeMonitor.h"

#include "engine/core/Log.h"
#include "game/economy/AddCoinsAnimation.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/HostBridge.h"
#include "game/foundation/PlatformUtils.h"
#include "game/foundation/Timer.h"
#include "game/links/GiftCodeRewardDialog.h"
#include "game/ui/dialogs/DialogUtil.h"

namespace game {

namespace {
constexpr const char* EVENT_CATEGORY = "gift_code";
}  // namespace

void GiftCodeMonitor::Awake() {
    SceneSingleton::Awake();
    // Registered in Awake because Start may already send a code from the launch link, and the
    // answer comes back under these names.
    engine().Get<HostBridge>().RegisterReceiver(
        RECEIVER, this,
        {
            {"OnGiftCodeVerificationCallback", [this](const std::string& t) { OnGiftCodeVerificationCallback(t); }},
            {"OnGiftCodeVerificationError", [this](const std::string& t) { OnGiftCodeVerificationError(t); }},
        });
}

void GiftCodeMonitor::Start() {
    AppStartBridge& bridge = AppStartBridge::Instance();
    const std::optional<std::string> url = PlatformUtils::GetLaunchURLString();
    if (!url || url->empty()) {
        StartMonitoring();
        return;
    }
    // The launch link is handled here, once; later links reach the monitor as a listener.
    if (bridge.ParseOpenUrl(*url)) HandleOpenCommand(*bridge.OpenCommand(), bridge.OpenParameters());
    Timer::Schedule(
        LAUNCH_MONITOR_DELAY, [this] { StartMonitoring(); }, this);
}

void GiftCodeMonitor::OnDestroy() {
    StopMonitoring();
    // Looked up with Find and checked for null, so destruction also works when the bridge no
    // longer exists.
    if (auto* bridge = engine().Find<HostBridge>()) bridge->UnregisterReceiver(RECEIVER, this);
    SceneSingleton::OnDestroy();
}

GiftCodeRewardDialog* GiftCodeMonitor::dialog() const { return dialog_.Get(); }

// The flag keeps repeated calls from adding a second listener, which would handle every link
// twice.
void GiftCodeMonitor::StartMonitoring() {
    if (isMonitoring_) return;
    isMonitoring_ = true;
    AppStartBridge::Instance().AddInterAppListener(
        this, [self = engine::Ref<GiftCodeMonitor>(this)](const std::string& command,
                                                          const std::optional<AppStartBridge::Parameters>& params) {
            if (self) self->HandleOpenCommand(command, params);
        });
}

void GiftCodeMonitor::StopMonitoring() {
    if (!isMonitoring_) return;
    isMonitoring_ = false;
    if (auto* bridge = engine().Find<AppStartBridge>()) bridge->RemoveInterAppListener(this);
}

// A link without parameters, or without the code parameter, is dropped before any dialog appears.
void GiftCodeMonitor::HandleOpenCommand(const std::string& command,
                                        const std::optional<AppStartBridge::Parameters>& parameters) {
    if (command != GIFT_CODE_COMMAND || !parameters) return;
    auto code = parameters->find(CODE_PARAMETER);
    if (code == parameters->end()) return;
    VerifyGiftCode(code->second);
}

void GiftCodeMonitor::VerifyGiftCode(const std::string& code) {
    if (!PlatformUtils::ActivityClass()) return;
    // A code that arrives while another is being checked takes over the one box.
    CloseDialogIfAvailable();
    // The box is shown before the host is asked, so the answer finds it in place. If the dialog is
    // of another type the reference is null, and accepted coins are paid directly.
    dialog_ = dynamic_cast<GiftCodeRewardDialog*>(DialogUtil::ShowDialog(DIALOG));
    PlatformUtils::VerifyGiftCode(code);
}

void GiftCodeMonitor::OnGiftCodeVerificationCallback(const std::string& value) {
    const GiftCodeResponse response = GiftCodeResponse::Parse(value);
    if (response.status != GiftCodeResponse::Status::Ok) {
        PlatformUtils::ReportEvent(EVENT_CATEGORY, "fail", "");
        PlatformUtils::ShowToast(response.message.empty() ? NETWORK_ERROR : response.message);
        CloseDialogIfAvailable();
        return;
    }
    PlatformUtils::ReportEvent(EVENT_CATEGORY, "success", "");
    if (response.diamond > 0) {
        GiftCodeRewardDialog* box = dialog_.Get();
        // A reward of 0 means the box has not been opened yet. A second accepted answer must not
        // overwrite the amount on show, so it goes to AddCoins below.
        if (box && box->IsAvailable() && box->reward() == 0) {
            // Reserved before the box opens: the host counts the code as used from now on.
            WalletManager::Instance().ReserveCredit(RewardKind::Coins, response.diamond);
            box->OpenBox(response.diamond);
            return;
        }
        // Reached when the player closed the box before the answer came, or the box already holds
        // a reward. Nothing was reserved for these coins, so they are added outright.
        AddCoinsAnimation::AddCoins(response.diamond, engine::Vec3{0, 0, 0}, true);
    }
    CloseDialogIfAvailable();
}

void GiftCodeMonitor::OnGiftCodeVerificationError(const std::string&) {
    PlatformUtils::ShowToast(NETWORK_ERROR);
    CloseDialogIfAvailable();
}

void GiftCodeMonitor::CloseDialogIfAvailable() {
    GiftCodeRewardDialog* box = dialog_.Get();
    if (box && box->IsAvailable()) box->Close();
}

}  // namespace game
