/*
 * Adds a sound and a 1.6 s flash of light to the base mark's enabling, once per object.
 */
#include "game/quiz/NewModeCorrectAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/levelplay/SoundManager.h"

namespace game {

void NewModeCorrectAnim::OnEnable() {
    CorrectAnim::OnEnable();
    // The base animation runs on every enable; the flag keeps a later re-enable from repeating the
    // sound and the flash.
    if (shown_) return;
    shown_ = true;
    SoundManager::RightSound();
    engine::Image* l = light.Get();
    if (!l) return;
    l->SetAlpha(0);
    engine::Sequence* flash = engine().Get<engine::TweenManager>().NewSequence();
    flash->Append(engine::TweenAlpha(*l, 1, LIGHT_IN))
        ->AppendInterval(LIGHT_HOLD)
        ->Append(engine::TweenAlpha(*l, 0, LIGHT_OUT))
        ->SetTarget(l->gameObject());
}

}  // namespace game
