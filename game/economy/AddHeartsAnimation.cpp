/*
 * Starts a heart flight to the heart counter, or credits the hearts directly when the overlay
 * cannot be used. Both public entries go through Open and differ only in the `reserved` flag,
 * which is passed on to whichever of Fly or CreditWithoutFlight takes the amount.
 */
#include "game/economy/AddHeartsAnimation.h"

#include "engine/core/GameObject.h"
#include "game/economy/EnergyGroup.h"

namespace game {

AddHeartsAnimation* AddHeartsAnimation::AddHearts(int hearts, engine::Vec3 from, bool caclCoinNum) {
    return Open(hearts, from, caclCoinNum, false);
}

AddHeartsAnimation* AddHeartsAnimation::AddReservedHearts(int hearts, engine::Vec3 from, bool caclCoinNum) {
    return Open(hearts, from, caclCoinNum, true);
}

AddHeartsAnimation* AddHeartsAnimation::Open(int hearts, engine::Vec3 from, bool calculate, bool reserved) {
    if (hearts <= 0) return nullptr;
    engine::GameObject* overlay = OpenOverlay(RESOURCE);
    AddHeartsAnimation* anim = overlay ? overlay->GetComponent<AddHeartsAnimation>() : nullptr;
    if (!anim) {
        if (overlay) engine::GameObject::Destroy(overlay);
        CreditWithoutFlight(RewardKind::Hearts, hearts, reserved);
        return nullptr;
    }
    // Moves the overlay's icon first, because its position is the flight's target on the next
    // line; without an icon the hearts end at `from`.
    anim->AlignTargetWithCounter();
    const engine::Vec3 to = anim->heartGroupImage ? anim->heartGroupImage->transform().position() : from;
    anim->Fly(RewardKind::Hearts, hearts, IconCount(hearts, calculate), from, to, anim->heartImagePrefab,
              anim->heartAnimContainer.Get(), reserved);
    return anim;
}

void AddHeartsAnimation::AlignTargetWithCounter() {
    engine::GameObject* icon = heartGroupImage.Get();
    EnergyGroup* counter = EnergyGroup::TopmostShown();
    // When no counter is shown, the icon stays where the layout put it.
    if (!icon || !counter || !counter->heartIcon) return;
    icon->transform().SetPosition(counter->heartIcon->transform().position());
}

}  // namespace game
