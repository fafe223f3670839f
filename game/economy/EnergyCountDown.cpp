/*
 * Keeps a label in step with two game events between Awake and OnDestroy: the countdown event
 * writes or empties the text, while the energy event only empties it once hearts reach the
 * maximum.
 */
#include "game/economy/EnergyCountDown.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/GameEvents.h"

namespace game {

void EnergyCountDown::Awake() {
    GameEvents::EnergyChangeEvent().Add(this, &EnergyCountDown::OnEnergyChange);
    GameEvents::EnergyCountDownChangeEvent().Add(this, &EnergyCountDown::OnCountDown);
    OnEnergyChange(WalletManager::Instance().Hearts());
}

void EnergyCountDown::OnDestroy() {
    GameEvents::EnergyChangeEvent().RemoveAll(this);
    GameEvents::EnergyCountDownChangeEvent().RemoveAll(this);
}

void EnergyCountDown::OnEnergyChange(int hearts) {
    if (hearts >= WalletManager::MaxHeartCount && label) label->SetText("");
}

void EnergyCountDown::OnCountDown(int seconds) {
    if (!label) return;
    // 125 seconds split into 2 and 5 and show as "NEXT IN 02:05".
    label->SetText(seconds <= 0 ? std::string() : fmt::format("NEXT IN {:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace game
