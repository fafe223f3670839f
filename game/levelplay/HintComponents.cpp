/*
 * Binds component names and field names to the C++ types and members behind the hint visuals. Each
 * Add names a type, and the chained Field calls pair a string with a member pointer. State that
 * changes only while running, such as timers and tween references, is left out.
 */
#include "game/levelplay/HintComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelplay/FloatHint.h"
#include "game/levelplay/GuideHand.h"
#include "game/levelplay/HintButton.h"
#include "game/levelplay/HintMagnifier.h"
#include "game/levelplay/HintTipAnim.h"
#include "game/levelplay/ShowAnswerAnim.h"

namespace game {

void RegisterHintComponents(engine::ComponentRegistry& registry) {
    registry.Add<HintButton>("HintButton")
        .Field("hintImage", &HintButton::hintImage)
        .Field("light", &HintButton::light)
        .Field("ad", &HintButton::ad)
        .Field("freeHint", &HintButton::freeHint)
        .Field("freeHintText", &HintButton::freeHintText);
    // The fade and show durations are compile-time constants of the class, so only the motion, the
    // image and autoHide are exposed here.
    registry.Add<HintMagnifier>("HintMagnifier")
        .Field("magnifier", &HintMagnifier::magnifier)
        .Field("speed", &HintMagnifier::speed)
        .Field("moveCircleWidth", &HintMagnifier::moveCircleWidth)
        .Field("moveCircleHeight", &HintMagnifier::moveCircleHeight)
        .Field("offsetX", &HintMagnifier::offsetX)
        .Field("offsetY", &HintMagnifier::offsetY)
        .Field("autoHide", &HintMagnifier::autoHide);
    registry.Add<FloatHint>("FloatHint");
    registry.Add<HintTipAnim>("HintTipAnim").Field("text", &HintTipAnim::text);
    // Exposing spriteIndex lets a hand start on a frame other than the first; Start wraps it to
    // the list size.
    registry.Add<GuideHand>("GuideHand")
        .Field("animInterval", &GuideHand::animInterval)
        .Field("handsSprites", &GuideHand::handsSprites)
        .Field("spriteIndex", &GuideHand::spriteIndex);
    registry.Add<ShowAnswerAnim>("ShowAnswerAnim");
}

}  // namespace game
