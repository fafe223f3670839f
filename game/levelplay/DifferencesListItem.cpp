/*
 * Fills one list slot in two steps: Bingo marks it filled at once and chooses picture, scale and
 * delay, then a timer runs Show, which swaps the background and grows the picture in. So filled()
 * is already true while the slot still looks empty.
 */
#include "game/levelplay/DifferencesListItem.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/foundation/Timer.h"

namespace game {

void DifferencesListItem::Awake() {
    if (engine::Image* bg = bgImg.Get(); bg && !bgSprites.empty() && bgSprites[0]) bg->sprite = bgSprites[0];
    if (engine::Image* star = starImg.Get()) star->gameObject()->SetActive(false);
}

void DifferencesListItem::Bingo(std::shared_ptr<engine::Sprite> clueSprite) {
    filled_ = true;
    const bool clue = clueSprite != nullptr;
    imgTargetScale = clue ? CLUE_SCALE : STAR_SCALE;
    // A clue brings its own picture, at scale 0.25 after 3.55 seconds; otherwise the first star
    // sprite is used, at 0.62 after 1.35 seconds. Without star sprites the picture is null and
    // Show keeps the sprite the image already has.
    std::shared_ptr<engine::Sprite> picture =
        clue ? std::move(clueSprite) : (starSprites.empty() ? nullptr : starSprites[0]);
    Timer::Schedule(
        clue ? CLUE_DELAY : STAR_DELAY, [this, picture] { Show(picture); }, this);
}

void DifferencesListItem::Show(std::shared_ptr<engine::Sprite> picture) {
    if (engine::Image* bg = bgImg.Get(); bg && bgSprites.size() > 1 && bgSprites[1]) bg->sprite = bgSprites[1];
    if (engine::Image* star = starImg.Get()) {
        if (picture) star->sprite = std::move(picture);
        star->SetNativeSize();
        star->gameObject()->SetActive(true);
        auto& rt = star->transform();
        rt.localScale = {0, 0};
        engine::TweenScale(rt, imgTargetScale, GROW_SECONDS)->SetEase(engine::Ease::OutBounce);
    }
    if (engine::GameObject* sparkle = engine().Get<engine::Resources>().LoadPrefab("Prefabs/CorrectParticle")) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*sparkle, gameObject());
        auto& rt = copy->transform();
        rt.localScale = rt.localScale * 0.5f;
    }
}

}  // namespace game
