/*
 * Tells the component registry which level screen types exist and which of their members can be
 * reached by name. Each Add ties a string to a C++ class, and the Field or Method calls chained to
 * it tie further strings to member pointers of that class. Nothing is created or run here beyond
 * these registrations. The compiler checks the member pointers but not the strings, so a misspelt
 * name builds without complaint.
 */
#include "game/levelplay/LevelplayComponents.h"

#include "game/levelplay/Destroyable.h"
#include "game/levelplay/LevelArea.h"
#include "game/levelplay/SceneHelpers.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levelplay/BottomBar.h"
#include "game/levelplay/BundleAssetsManager.h"
#include "game/levelplay/DifferencesListItem.h"
#include "game/levelplay/GameController.h"
#include "game/levelplay/HintReduceTimerAnim.h"
#include "game/levelplay/RotationPivot.h"
#include "game/levelplay/SoundManager.h"
#include "game/levelplay/SparkleBurst.h"
#include "game/levelplay/StoryAssetsManager.h"
#include "game/levelplay/CorrectAnim.h"
#include "game/levelplay/GameArea.h"
#include "game/levelplay/PictureArea.h"
#include "game/levelplay/ShakeDisappear.h"

namespace game {

// To expose a new member, add a Field to the chain of its own class, before the semicolon that
// ends it. Renaming a member in C++ means changing just the pointer; the string is a separate name
// and can stay as it is.
void RegisterLevelplayComponents(engine::ComponentRegistry& registry) {
    // Member pointers need the complete class, which is why the header of each registered
    // component is included above and a forward declaration would not do.
    registry.Add<PictureArea>("PictureArea")
        .Field("image", &PictureArea::image)
        .Field("correctMarkPrefab", &PictureArea::correctMarkPrefab)
        .Field("wrongMarkPrefab", &PictureArea::wrongMarkPrefab)
        .Field("answerTransforms", &PictureArea::answerTransforms)
        .Field("zoomSpeed", &PictureArea::zoomSpeed);
    // The two containers are exposed by name, whereas LevelQuery gets at the upper picture through
    // the upArea method.
    registry.Add<GameArea>("GameArea")
        .Field("upContainer", &GameArea::upContainer)
        .Field("downContainer", &GameArea::downContainer);
    // NewModeGameSession reads this list from the prefab and makes one answer per entry in the
    // same order, so the order of the choices decides the order of the answers.
    registry.Add<LevelArea>("LevelArea").Field("choices", &LevelArea::choices);
    // Registers a method instead of a field, so what the name reaches is a call and not a value.
    registry.Add<Destroyable>("Destroyable").Method("Destroy", &Destroyable::Destroy);
    // Added without fields: the type is known by its name, but no member of it is exposed here.
    // The same goes for the other entries that have no chain.
    registry.Add<ResizeCamera>("ResizeCamera");
    registry.Add<ItemContainer>("ItemContainer");
    registry.Add<DirectMoving>("DirectMoving")
        .Field("speed", &DirectMoving::speed)
        .Field("verticalSize", &DirectMoving::verticalSize);
    // DirectMoving has a "speed" as well. The names do not collide, because each Field belongs to
    // the class whose Add started the chain.
    registry.Add<CorrectAnim>("CorrectAnim")
        .Field("speed", &CorrectAnim::speed)
        .Field("circleImg", &CorrectAnim::circleImg);
    registry.Add<ShakeDisappear>("ShakeDisappear").Field("holdSeconds", &ShakeDisappear::holdSeconds);
    registry.Add<BundleAssetsManager>("BundleAssetsManager");
    registry.Add<StoryAssetsManager>("StoryAssetsManager");
    registry.Add<RotationPivot>("RotationPivot");
    // Field takes the member's type from the pointer, so the sprite and the settings beside it are
    // registered in the same way.
    registry.Add<SparkleBurst>("SparkleBurst")
        .Field("sprite", &SparkleBurst::sprite)
        .Field("count", &SparkleBurst::count)
        .Field("distance", &SparkleBurst::distance)
        .Field("duration", &SparkleBurst::duration);
    registry.Add<DifferencesListItem>("DifferencesListItem")
        .Field("bgImg", &DifferencesListItem::bgImg)
        .Field("bgSprites", &DifferencesListItem::bgSprites)
        .Field("starImg", &DifferencesListItem::starImg)
        .Field("starSprites", &DifferencesListItem::starSprites);
    // "clock" here and "clock" in BottomBar are members of different classes that share a name.
    registry.Add<HintReduceTimerAnim>("HintReduceTimerAnim")
        .Field("backdrop", &HintReduceTimerAnim::backdrop)
        .Field("clock", &HintReduceTimerAnim::clock)
        .Field("clockHand", &HintReduceTimerAnim::clockHand)
        .Field("text", &HintReduceTimerAnim::text);
    // Several names differ by just a suffix, such as clock, clockPointer and clockPointerPivot. A
    // string paired with another member of the same type still compiles, so compare both halves of
    // a line when editing. The remaining time and the pause state are not registered; LevelQuery
    // reads them through methods.
    registry.Add<BottomBar>("BottomBar")
        .Field("canvas", &BottomBar::canvas)
        .Field("list", &BottomBar::list)
        .Field("listItemPrefab", &BottomBar::listItemPrefab)
        .Field("clock", &BottomBar::clock)
        .Field("clockPointer", &BottomBar::clockPointer)
        .Field("clockPointerPivot", &BottomBar::clockPointerPivot)
        .Field("foundCount", &BottomBar::foundCount)
        .Field("digitTime", &BottomBar::digitTime)
        .Field("progress", &BottomBar::progress)
        .Field("warningBg", &BottomBar::warningBg)
        .Field("clockImgs", &BottomBar::clockImgs)
        .Field("clockPointerImgs", &BottomBar::clockPointerImgs)
        .Field("progressImgs", &BottomBar::progressImgs);
    // LevelQuery::Take starts from gameArea and bottomBar and tests both for null, so a controller
    // with either one unset still gives a snapshot, just with less in it.
    registry.Add<GameController>("GameController")
        .Field("canvas", &GameController::canvas)
        .Field("gameArea", &GameController::gameArea)
        .Field("bottomBar", &GameController::bottomBar)
        .Field("pauseButton", &GameController::pauseButton)
        .Field("hintButton", &GameController::hintButton)
        .Field("freeHintButton", &GameController::freeHintButton)
        .Field("hintTipPrefab", &GameController::hintTipPrefab)
        .Field("reduceTimerPrefab", &GameController::reduceTimerPrefab)
        .Field("specialOfferEntry", &GameController::specialOfferEntry)
        .Field("guideHandPrefab", &GameController::guideHandPrefab)
        .Field("titleText", &GameController::titleText)
        .Field("coinText", &GameController::coinText);
    // Each sound is a member of its own and not an entry in a list, so a further clip needs both a
    // new member and a new line here.
    registry.Add<SoundManager>("SoundManager")
        .Field("homeBGM", &SoundManager::homeBGM)
        .Field("levelBGM", &SoundManager::levelBGM)
        .Field("christmasBGM", &SoundManager::christmasBGM)
        .Field("soundEffect", &SoundManager::soundEffect)
        .Field("clickClip", &SoundManager::clickClip)
        .Field("hintClip", &SoundManager::hintClip)
        .Field("keyClip", &SoundManager::keyClip)
        .Field("rightClip", &SoundManager::rightClip)
        .Field("wrongClip", &SoundManager::wrongClip)
        .Field("failClip", &SoundManager::failClip)
        .Field("winClip", &SoundManager::winClip)
        .Field("countDownClip", &SoundManager::countDownClip)
        .Field("spinClip", &SoundManager::spinClip)
        .Field("spinFinishClip", &SoundManager::spinFinishClip)
        .Field("clickNormal", &SoundManager::clickNormal)
        .Field("clickTree", &SoundManager::clickTree)
        .Field("clickPerson", &SoundManager::clickPerson)
        .Field("clickWater", &SoundManager::clickWater);
}

}  // namespace game
