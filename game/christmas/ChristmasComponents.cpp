/*
 * Gives the Christmas component types, and the pointer components of their scene, a name in the
 * component registry, together with the fields and methods listed under it. A field pairs a string
 * with a member pointer, so renaming the C++ member leaves the registered name as it was unless
 * the string is changed too. RegisterChristmasComponents is the entry point, and AddClueKind
 * carries the part that the BaseClue subclasses share.
 */
#include "game/christmas/ChristmasComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/christmas/BaseClue.h"
#include "game/christmas/ChristmasBottomBar.h"
#include "game/christmas/ChristmasClueItem.h"
#include "game/christmas/ChristmasController.h"
#include "game/christmas/ChristmasEventEntry.h"
#include "game/christmas/ChristmasGameArea.h"
#include "game/christmas/ChristmasHomeController.h"
#include "game/christmas/ChristmasPauseDialog.h"
#include "game/christmas/ChristmasWinDialog.h"
#include "game/christmas/CorrectChristmas.h"
#include "game/christmas/DecorationClue.h"
#include "game/christmas/FencesClue.h"
#include "game/christmas/FreakClue.h"
#include "game/christmas/GameHintInfo.h"
#include "game/christmas/TreeTargetClue.h"
#include "game/levelplay/MouseDispatcher.h"
#include "game/levelplay/PinchAndDrag.h"
#include "game/levelplay/PinchGesture.h"
#include "game/levelplay/PinchZoom.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

namespace {
// T must derive from BaseClue. The template keyword is required because the result of Add<T>
// depends on T; without it the compiler reads the < after Base as a comparison. The method is
// added for each kind under the same name as on BaseClue, and T::RequestOtherClueAnim finds the
// inherited function unless T declares its own.
template <class T>
void AddClueKind(engine::ComponentRegistry& registry, const char* name) {
    registry.Add<T>(name).template Base<BaseClue>().Method("RequestOtherClueAnim", &T::RequestOtherClueAnim);
}
}  // namespace

void RegisterChristmasComponents(engine::ComponentRegistry& registry) {
    // ChristmasController looks up MouseDispatcher and PinchAndDrag on its camera's own object, so
    // it uses them only when they are placed there.
    registry.Add<MouseDispatcher>("MouseDispatcher").Field("camera", &MouseDispatcher::camera);
    registry.Add<PinchAndDrag>("PinchAndDrag")
        .Field("Bg", &PinchAndDrag::Bg)
        .Field("zoomSpeed", &PinchAndDrag::zoomSpeed);
    registry.Add<PinchGesture>("PinchGesture");
    registry.Add<PinchZoom>("PinchZoom")
        .Field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed)
        .Field("scale", &PinchZoom::scale);

    // The shared clue fields are listed once, on the base; AddClueKind names BaseClue as the base
    // of each kind instead of repeating them.
    registry.Add<BaseClue>("BaseClue")
        .Field("isClickable", &BaseClue::isClickable)
        .Field("clueId", &BaseClue::clueId)
        .Field("isTarget", &BaseClue::isTarget)
        .Field("correctPrefab", &BaseClue::correctPrefab)
        .Field("correctAnchor", &BaseClue::correctAnchor)
        .Field("gameContainer", &BaseClue::gameContainer)
        .Field("currentStatus", &BaseClue::currentStatus)
        .Field("endStatus", &BaseClue::endStatus)
        .Field("isStatusLoop", &BaseClue::isStatusLoop)
        .Field("otherClue", &BaseClue::otherClue)
        .Field("tag", &BaseClue::tag)
        .Method("RequestOtherClueAnim", &BaseClue::RequestOtherClueAnim);
    AddClueKind<DecorationClue>(registry, "DecorationClue");
    AddClueKind<FencesClue>(registry, "FencesClue");
    AddClueKind<FreakClue>(registry, "FreakClue");
    AddClueKind<TreeTargetClue>(registry, "TreeTargetClue");

    // BaseClue::ShowCard looks for this component on the card it creates and hands it the clue
    // picture.
    registry.Add<CorrectChristmas>("CorrectChristmas")
        .Field("clueBg", &CorrectChristmas::clueBg)
        .Field("clueImg", &CorrectChristmas::clueImg)
        .Field("imageSize", &CorrectChristmas::imageSize);
    // clickedPrefab is also the fallback when the tapped kind has no prefab of its own, so the
    // tree, person and water prefabs may stay empty.
    registry.Add<ChristmasGameArea>("ChristmasGameArea")
        .Field("clickedPrefab", &ChristmasGameArea::clickedPrefab)
        .Field("clickedTreePrefab", &ChristmasGameArea::clickedTreePrefab)
        .Field("clickedPersonPrefab", &ChristmasGameArea::clickedPersonPrefab)
        .Field("clickedWaterPrefab", &ChristmasGameArea::clickedWaterPrefab)
        .Field("answers", &ChristmasGameArea::answers)
        .Field("boxCenter", &ChristmasGameArea::boxCenter)
        .Field("boxSize", &ChristmasGameArea::boxSize);
    // Only the references are registered; the ids and counts are written by
    // ChristmasClueItem::Setup.
    registry.Add<ChristmasClueItem>("ChristmasClueItem")
        .Field("text", &ChristmasClueItem::text)
        .Field("finded", &ChristmasClueItem::finded)
        .Field("clueImage", &ChristmasClueItem::clueImage);
    registry.Add<GameHintInfo>("GameHintInfo").Field("info", &GameHintInfo::info).Field("arrow", &GameHintInfo::arrow);
    // cellSizeX sets both the spacing of the entries and the scroll positions, and takes the place
    // of the default 180 in the row arithmetic.
    registry.Add<ChristmasBottomBar>("ChristmasBottomBar")
        .Field("content", &ChristmasBottomBar::content)
        .Field("gameHintInfo", &ChristmasBottomBar::gameHintInfo)
        .Field("cluePrefab", &ChristmasBottomBar::cluePrefab)
        .Field("backButton", &ChristmasBottomBar::backButton)
        .Field("cellSizeX", &ChristmasBottomBar::cellSizeX);
    // Apart from gameContainer, which is passed on as the parent for new objects, the controller
    // tests each of these before use, so an unset one only drops its own feature.
    registry.Add<ChristmasController>("ChristmasController")
        .Field("camera", &ChristmasController::camera)
        .Field("gameContainer", &ChristmasController::gameContainer)
        .Field("bottomBar", &ChristmasController::bottomBar)
        .Field("pauseButton", &ChristmasController::pauseButton)
        .Field("titleText", &ChristmasController::titleText);
    registry.Add<ChristmasHomeController>("ChristmasHomeController")
        .Field("startButton", &ChristmasHomeController::startButton)
        .Field("backButton", &ChristmasHomeController::backButton)
        .Field("chapterText", &ChristmasHomeController::chapterText)
        .Field("levelText", &ChristmasHomeController::levelText)
        .Field("descriptionText", &ChristmasHomeController::descriptionText);
    registry.Add<ChristmasEventEntry>("ChristmasEventEntry")
        .Field("entry", &ChristmasEventEntry::entry)
        .Field("button", &ChristmasEventEntry::button);
    // ChristmasController opens the pause dialog with PAUSE_DIALOG and the win dialog with
    // WIN_DIALOG, whose texts are the same as the two names registered here.
    registry.Add<ChristmasPauseDialog>("ChristmasPauseDialog")
        .Base<Dialog>()
        .Field("btnContinue", &ChristmasPauseDialog::btnContinue)
        .Field("btnHome", &ChristmasPauseDialog::btnHome)
        .Field("btnSound", &ChristmasPauseDialog::btnSound)
        .Field("btnMusic", &ChristmasPauseDialog::btnMusic)
        .Field("btnLevelList", &ChristmasPauseDialog::btnLevelList)
        .Field("btnFeedback", &ChristmasPauseDialog::btnFeedback);
    registry.Add<ChristmasWinDialog>("ChristmasWinDialog")
        .Base<Dialog>()
        .Field("btnNext", &ChristmasWinDialog::btnNext)
        .Field("nextLevelText", &ChristmasWinDialog::nextLevelText);
}

}  // namespace game
