/*
 * Builds a running game for the out-of-time tests and gives them short helpers to set balances,
 * open and tap dialogs, and read what happened. Construction sets up the engine, loads the first
 * scene, syncs the clock and then starts recording added time. Taps enter as injected input, and
 * their effects are read back from the wallet, the open dialogs, the recorded host calls and the
 * added list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/ads/ShopDialogRequest.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/AndroidAdBridge.h"
#include "game/foundation/CountDownCenter.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/SyncTime.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/dialogs/DialogUtil.h"
#include "host/ScriptedAds.h"
#include "tests/game/foundation/TestSupport.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// The shipped dialogs of the out-of-time flow over a scripted host with scripted ads, a
// synchronised server clock and a wallet.
class OutOfTimeFixture {
public:
    static constexpr int T = 1'700'000'000;

    OutOfTimeFixture() {
        game::SetupGame(te.engine());
        // The first screen's loader makes the long-lived services, as in a run of the game.
        te->scenes().LoadSceneNow("Home");
        te->RunFrames(1);
        game::SyncTime::Instance()->OnTimestampSynced(std::to_string(T));
        // The address of addTimeOwner serves as the subscription key; its value is not used. Each
        // event appends its seconds, so a payment made twice shows as two entries.
        game::GameEvents::GameAddTimeEvent().Add(&addTimeOwner,
                                                 std::function<void(float)>([this](float s) { added.push_back(s); }));
        host.Answer("HostPlayerActivity", "isUserBehaviorLogEnable", game::HostValue(true));
    }

    game::WalletManager& wallet() { return game::WalletManager::Instance(); }
    // Sets the balance to exactly `coins`.
    void SetCoins(int coins) { wallet().AddCoins(coins - wallet().Coins()); }
    // Lowering goes one heart at a time and ends only if ConsumeHeart really reduces the count;
    // raising adds the difference at once. From 5 to 3 it consumes twice.
    void SetHearts(int hearts) {
        while (wallet().Hearts() > hearts) wallet().ConsumeHeart();
        if (wallet().Hearts() < hearts) wallet().AddHearts(hearts - wallet().Hearts());
    }

    // Gives null when no dialog appears or it is not of type T. Inside this function T is the
    // template parameter and hides the clock constant.
    template <class T = game::Dialog>
    T* Open(const std::string& name) {
        auto* dialog = dynamic_cast<T*>(game::DialogUtil::ShowDialog(name));
        te->Advance(1);  // slid in
        return dialog;
    }
    // Taps the centre of a node as a player would.
    void Tap(engine::GameObject* node) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(node, nullptr);
        const auto& rt = node->transform();
        te->injector().Tap(engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center())));
        te->RunFrames(3);
    }
    void Tap(game::Dialog* dialog, const char* path) { Tap(dialog->gameObject()->Find(path)); }
    static std::string TextOf(game::Dialog* dialog, const char* path) {
        engine::GameObject* node = dialog->gameObject()->Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // A dialog that has begun to close no longer counts, even while it is still listed.
    bool IsOpen(const std::string& name) {
        for (game::Dialog* d : game::Dialog::OpenDialogs())
            if (d->gameObject()->name() == name && !d->isClosing()) return true;
        return false;
    }
    std::vector<std::string> OpenNames() {
        std::vector<std::string> out;
        for (game::Dialog* d : game::Dialog::OpenDialogs())
            if (!d->isClosing()) out.push_back(d->gameObject()->name());
        return out;
    }
    // Analytics events and user-behaviour records sent so far, by name.
    int Sent(const std::string& eventName) {
        int n = 0;
        // The event name must be the first argument and a string, or std::get throws.
        for (const auto& c : host.CallsOf("analytics.FirebaseAnalyticsHelper", "sendEvent"))
            if (std::get<std::string>(c.args[0]) == eventName) ++n;
        return n;
    }
    int Shops() { return game::ShopDialogRequest::Instance().requests(); }

    // Declaration order matters: the host is installed into te's engine and the ads are built on
    // the host, so te must come first and is destroyed last.
    TestEngine te;
    host::ScriptedHost& host = InstallScriptedHost(te.engine());
    host::ScriptedAds ads{host};
    int addTimeOwner = 0;
    std::vector<float> added;
};

}  // namespace casebook::test
