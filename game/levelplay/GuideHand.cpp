/*
 * Cycles an Image through a list of sprites on game time, wrapping at the end.
 */
#include "game/levelplay/GuideHand.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void GuideHand::Start() { ShowFrame(); }

void GuideHand::ShowFrame() {
    if (handsSprites.empty()) return;
    spriteIndex %= static_cast<int>(handsSprites.size());
    if (auto* image = GetComponent<engine::Image>()) image->sprite = handsSprites[static_cast<size_t>(spriteIndex)];
}

void GuideHand::Update() {
    time_ += engine().time().deltaTime();
    if (time_ < animInterval || handsSprites.empty()) return;
    // Subtracting instead of zeroing keeps the overshoot: 0.65 s with a 0.6 s interval carries
    // 0.05 s into the next frame.
    time_ -= animInterval;
    spriteIndex = (spriteIndex + 1) % static_cast<int>(handsSprites.size());
    ShowFrame();
}

void GuideHand::Hide() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
