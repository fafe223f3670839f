/*
 * Starts a coin flight, or credits the coins directly when the overlay cannot be used. The public
 * entries differ only in whether they name a target and whether the coins are already reserved;
 * Open does the work for them and hands a positive amount to either Fly or CreditWithoutFlight,
 * not both.
 */
#include "game/economy/AddCoinsAnimation.h"

#include "engine/core/GameObject.h"
#include "game/economy/CoinGroup.h"

namespace game {

AddCoinsAnimation* AddCoinsAnimation::AddCoins(int coins, engine::Vec3 from, bool caclCoinNum) {
    return Open(coins, from, std::nullopt, caclCoinNum, false);
}

AddCoinsAnimation* AddCoinsAnimation::AddCoins(int coins, engine::Vec3 from, engine::Vec3 traget, bool caclCoinNum) {
    return Open(coins, from, traget, caclCoinNum, false);
}

AddCoinsAnimation* AddCoinsAnimation::AddReservedCoins(int coins, engine::Vec3 from, bool caclCoinNum) {
    return Open(coins, from, std::nullopt, caclCoinNum, true);
}

AddCoinsAnimation* AddCoinsAnimation::AddReservedCoins(int coins, engine::Vec3 from, engine::Vec3 target,
                                                       bool caclCoinNum) {
    return Open(coins, from, target, caclCoinNum, true);
}

AddCoinsAnimation* AddCoinsAnimation::Open(int coins, engine::Vec3 from, std::optional<engine::Vec3> target,
                                           bool calculate, bool reserved) {
    if (coins <= 0) return nullptr;
    engine::GameObject* overlay = OpenOverlay(RESOURCE);
    AddCoinsAnimation* anim = overlay ? overlay->GetComponent<AddCoinsAnimation>() : nullptr;
    if (!anim) {
        // An overlay without this component cannot run the flight, so it is removed before the
        // coins are credited.
        if (overlay) engine::GameObject::Destroy(overlay);
        CreditWithoutFlight(RewardKind::Coins, coins, reserved);
        return nullptr;
    }
    // Must come before the icon's position is read below, since it moves that icon.
    anim->AlignTargetWithCounter();
    // A given target wins, then the overlay's icon; with neither, the coins end where they start.
    engine::Vec3 to = target ? *target : from;
    if (!target && anim->coinGroupImage) to = anim->coinGroupImage->transform().position();
    anim->Fly(RewardKind::Coins, coins, IconCount(coins, calculate), from, to, anim->coinImagePrefab,
              anim->coinAnimContainer.Get(), reserved);
    return anim;
}

void AddCoinsAnimation::AlignTargetWithCounter() {
    engine::GameObject* icon = coinGroupImage.Get();
    CoinGroup* counter = CoinGroup::TopmostShown();
    // With no counter shown, the icon keeps its place from the layout.
    if (!icon || !counter || !counter->coinIcon) return;
    icon->transform().SetPosition(counter->coinIcon->transform().position());
}

}  // namespace game
