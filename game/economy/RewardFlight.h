#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/WalletManager.h"

namespace engine {
class Sequence;
}

namespace game {

// A reward overlay that flies icons from where the reward was won to a counter. The reward
// is reserved in the wallet when the flight starts and credited exactly once when the
// flight's sequence ends or is stopped (scene change, overlay destroyed, engine shutdown),
// so it is neither lost nor paid twice.
class RewardFlight : public engine::Component {
public:
    static constexpr int MAX_ICONS = 20;

    // The number of icons: amount ÷ 50 between 3 and 20 when `calculate`, else the amount (at most 20).
    static int IconCount(int amount, bool calculate);

    RewardKind rewardKind() const { return kind_; }
    int amount() const { return amount_; }
    // The master sequence while it runs.
    engine::Sequence* sequence() const;

protected:
    // Copies the overlay template at `path` into the active scene; null when it is missing.
    static engine::GameObject* OpenOverlay(std::string_view path);
    // Reserves the reward (unless `reserved`: the wallet already holds it in reserve) and flies
    // `icons` copies of `iconPrefab` under `container` from `from` to `target` (world positions);
    // credits the reward when the flight ends or stops.
    void Fly(RewardKind kind, int amount, int icons, engine::Vec3 from, engine::Vec3 target,
             const engine::PrefabRef& iconPrefab, engine::GameObject* container, bool reserved = false);
    // Starts `sequence` as this overlay's real-time master: the reward is credited in its kill
    // callback, and the overlay is destroyed when it ends.
    void Run(RewardKind kind, int amount, engine::Sequence* sequence, bool reserved = false);
    // Credits at once, for a reward whose overlay could not be shown.
    static void CreditWithoutFlight(RewardKind kind, int amount, bool reserved = false);

private:
    RewardKind kind_ = RewardKind::Coins;
    int amount_ = 0;
    engine::Ref<engine::Sequence> sequence_;
};

}  // namespace game
