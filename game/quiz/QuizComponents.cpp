/*
 * Describes the quiz components to the engine's registry by pairing string names with C++ types
 * and member pointers. Each chain stands alone: it adds one type, optionally names a base, and
 * lists the members reachable by name. The function keeps no state of its own and writes only to
 * the registry it is given.
 */
#include "game/quiz/QuizComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelplay/CorrectAnim.h"
#include "game/levelplay/Destroyable.h"
#include "game/levelplay/LevelArea.h"
#include "game/quiz/GameFindMode.h"
#include "game/quiz/GameMemoryMode.h"
#include "game/quiz/GameSelectionMode.h"
#include "game/quiz/NewModeAnswerDialog.h"
#include "game/quiz/NewModeCorrectAnim.h"
#include "game/quiz/NewModeGameController.h"
#include "game/quiz/NewModePictureArea.h"
#include "game/quiz/NewModeResultDialog.h"
#include "game/quiz/PictureFindArea.h"
#include "game/quiz/SelectionModeGameArea.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

// The compiler checks the member pointers but not the strings, so renaming a member leaves its
// registered name as it was. A new member that should be reachable by name needs an entry here as
// well as its declaration.
void RegisterQuizComponents(engine::ComponentRegistry& registry) {
    // Destroy is registered by name because the story's animation ends by calling it.
    registry.Add<StoryDestroyable>("StoryDestroyable").Method("Destroy", &StoryDestroyable::Destroy);
    // The base named is LevelArea, not the direct base QuizPictureArea, which this function does
    // not register; the two mark prefabs declared outside this class are therefore listed by hand.
    // Answers and their order are absent because they arrive through SetAnswers.
    registry.Add<NewModePictureArea>("NewModePictureArea")
        .Base<LevelArea>()
        .Field("storyTransform", &NewModePictureArea::storyTransform)
        .Field("answerTransform", &NewModePictureArea::answerTransform)
        .Field("correctMarkPrefab", &NewModePictureArea::correctMarkPrefab)
        .Field("wrongMarkPrefab", &NewModePictureArea::wrongMarkPrefab)
        .Field("magnifyingGuidePrefab", &NewModePictureArea::magnifyingGuidePrefab);
    // Repeats the mark prefabs for the same reason as the memory area. rawImage may stay unset, in
    // which case picture() falls back to the area's own object.
    registry.Add<PictureFindArea>("PictureFindArea")
        .Base<LevelArea>()
        .Field("rawImage", &PictureFindArea::rawImage)
        .Field("correctMarkPrefab", &PictureFindArea::correctMarkPrefab)
        .Field("wrongMarkPrefab", &PictureFindArea::wrongMarkPrefab);
    // The prefab names start with a capital here and with a small letter in GameSelectionMode.
    // Each string follows its own member's spelling, so the two are not interchangeable.
    registry.Add<SelectionModeOption>("SelectionModeOption")
        .Field("closeImg", &SelectionModeOption::closeImg)
        .Field("WrongPrefab", &SelectionModeOption::WrongPrefab)
        .Field("CorrectPrefab", &SelectionModeOption::CorrectPrefab);
    registry.Add<SelectionModeGameArea>("SelectionModeGameArea")
        .Base<LevelArea>()
        .Field("options", &SelectionModeGameArea::options);
    registry.Add<GameMemoryMode>("GameMemoryMode")
        .Field("timeText", &GameMemoryMode::timeText)
        .Field("topText", &GameMemoryMode::topText)
        .Field("clock", &GameMemoryMode::clock)
        .Field("clockInit", &GameMemoryMode::clockInit)
        .Field("clockStart", &GameMemoryMode::clockStart)
        .Field("upContainer", &GameMemoryMode::upContainer);
    // Shares five field names with GameMemoryMode, but the pointers belong to a different class,
    // so a change to one list does not carry over to the other. Only the container field differs.
    registry.Add<GameFindMode>("GameFindMode")
        .Field("timeText", &GameFindMode::timeText)
        .Field("topText", &GameFindMode::topText)
        .Field("clock", &GameFindMode::clock)
        .Field("clockInit", &GameFindMode::clockInit)
        .Field("clockStart", &GameFindMode::clockStart)
        .Field("pictureContainer", &GameFindMode::pictureContainer);
    registry.Add<GameSelectionMode>("GameSelectionMode")
        .Field("wrongPrefab", &GameSelectionMode::wrongPrefab)
        .Field("correctPrefab", &GameSelectionMode::correctPrefab)
        .Field("description", &GameSelectionMode::description)
        .Field("areaContainer", &GameSelectionMode::areaContainer);
    registry.Add<WinAnimPanel>("WinAnimPanel").Field("pivot", &WinAnimPanel::pivot);
    registry.Add<NewModeGameController>("NewModeGameController")
        .Field("canvas", &NewModeGameController::canvas)
        .Field("gameAreaTransform", &NewModeGameController::gameAreaTransform)
        .Field("warningBg", &NewModeGameController::warningBg)
        .Field("pauseButton", &NewModeGameController::pauseButton)
        .Field("titleText", &NewModeGameController::titleText)
        .Field("gameModeTypes", &NewModeGameController::gameModeTypes)
        .Field("gameModePrefabs", &NewModeGameController::gameModePrefabs)
        .Field("winAnimPrefab", &NewModeGameController::winAnimPrefab);
    // Only the field added by this class is listed; the base is named for the rest.
    registry.Add<NewModeCorrectAnim>("NewModeCorrectAnim")
        .Base<CorrectAnim>()
        .Field("light", &NewModeCorrectAnim::light);
    registry.Add<AnswerController>("AnswerController").Field("pages", &AnswerController::pages);
    // The dialog tests its buttons, texts, images and sprites before use, so an unset one is
    // skipped. btnDelay starts at 0.6 in the class and matters only for a first failure; the
    // message and the other durations are constants and so have no entry. The type name matches
    // the class's NAME constant.
    registry.Add<NewModeResultDialog>("NewModeResultDialog")
        .Base<Dialog>()
        .Field("topRetryBtn", &NewModeResultDialog::topRetryBtn)
        .Field("retryBtn", &NewModeResultDialog::retryBtn)
        .Field("largeRetryBtn", &NewModeResultDialog::largeRetryBtn)
        .Field("continueBtn", &NewModeResultDialog::continueBtn)
        .Field("answerBtn", &NewModeResultDialog::answerBtn)
        .Field("cancelBtn", &NewModeResultDialog::cancelBtn)
        .Field("backBtn", &NewModeResultDialog::backBtn)
        .Field("titleText", &NewModeResultDialog::titleText)
        .Field("messageText", &NewModeResultDialog::messageText)
        .Field("messageContainer", &NewModeResultDialog::messageContainer)
        .Field("panelImage", &NewModeResultDialog::panelImage)
        .Field("correctPanelSprite", &NewModeResultDialog::correctPanelSprite)
        .Field("wrongPanelSprite", &NewModeResultDialog::wrongPanelSprite)
        .Field("btnDelay", &NewModeResultDialog::btnDelay);
    // The level info and answer prefab are not fields here, because the result dialog passes them
    // in a context when it opens this one. The underscore in answerButton_2 is part of the
    // member's name.
    registry.Add<NewModeAnswerDialog>("NewModeAnswerDialog")
        .Base<Dialog>()
        .Field("answerContainer", &NewModeAnswerDialog::answerContainer)
        .Field("answerButton", &NewModeAnswerDialog::answerButton)
        .Field("answerButton_2", &NewModeAnswerDialog::answerButton_2)
        .Field("nextBtn", &NewModeAnswerDialog::nextBtn)
        .Field("closeBtn", &NewModeAnswerDialog::closeBtn)
        .Field("answerText", &NewModeAnswerDialog::answerText);
}

}  // namespace game
