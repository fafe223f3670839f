/*
 * Describes the screens' and dialogs' components to the registry, giving each type a string name
 * and pairing field names with member pointers. Types that build on BaseController or Dialog name
 * it through Base, so those bases have to be registered as well. The strings are separate from the
 * C++ identifiers: renaming a member in code leaves its registered name as it was, and a new field
 * stays unknown to the registry until it is added here.
 */
#include "game/ui/screens/ScreenComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/FeedbackDialog.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/PreferDialog.h"
#include "game/ui/QuitDialog.h"
#include "game/ui/QuitGameDialog.h"
#include "game/ui/RateUsDialog.h"
#include "game/ui/SettingDialog.h"
#include "game/ui/screens/HomeController.h"
#include "game/ui/screens/HomePlayBtnAnim.h"
#include "game/ui/screens/LevelItem.h"
#include "game/ui/screens/LevelList.h"
#include "game/ui/screens/TipController.h"

namespace game {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    // The private members, such as the finger loop and the leaving flag, are running state and are
    // left out; the public references are listed.
    registry.Add<HomeController>("HomeController")
        .Base<BaseController>()
        .Field("finger", &HomeController::finger)
        .Field("fingerPressed", &HomeController::fingerPressed)
        .Field("playButton", &HomeController::playButton)
        .Field("settingsButton", &HomeController::settingsButton)
        .Field("coinGroupButton", &HomeController::coinGroupButton)
        .Field("energyGroupButton", &HomeController::energyGroupButton)
        .Field("playLevelText", &HomeController::playLevelText);
    // Has no Base call because the class derives directly from engine::Component. Start copes with
    // either field being unset.
    registry.Add<HomePlayBtnAnim>("HomePlayBtnAnim")
        .Field("light", &HomePlayBtnAnim::light)
        .Field("progress", &HomePlayBtnAnim::progress);
    // For buttons made by the level list, LevelItem::Set overwrites `chapter` and `level` after
    // the prefab is instantiated, so registered values last just for items placed by other means.
    registry.Add<LevelItem>("LevelItem")
        .Field("chapter", &LevelItem::chapter)
        .Field("level", &LevelItem::level)
        .Field("count", &LevelItem::count);
    // Prefabs, references, sprites and the page step are listed; CurIndex, MaxIndex, pageCount and
    // verticalPage are not, since Start works them out. SingleItemWidth must agree with the
    // constant screenX: pages are laid out by screenX but the strip moves by SingleItemWidth, so a
    // value of 1000 against 1080 would leave the third page 160 out of place.
    registry.Add<LevelList>("LevelList")
        .Base<BaseController>()
        .Field("levelItemBtn", &LevelList::levelItemBtn)
        .Field("levelNextBtn", &LevelList::levelNextBtn)
        .Field("levelItem", &LevelList::levelItem)
        .Field("pageTemplate", &LevelList::pageTemplate)
        .Field("content", &LevelList::content)
        .Field("currentLevelText", &LevelList::currentLevelText)
        .Field("btnLeft", &LevelList::btnLeft)
        .Field("btnRight", &LevelList::btnRight)
        .Field("btnBack", &LevelList::btnBack)
        .Field("coinGroupBtn", &LevelList::coinGroupBtn)
        .Field("energyGroupBtn", &LevelList::energyGroupBtn)
        .Field("dots", &LevelList::dots)
        .Field("dotTemplate", &LevelList::dotTemplate)
        .Field("dotOn", &LevelList::dotOn)
        .Field("dotOff", &LevelList::dotOff)
        .Field("SingleItemWidth", &LevelList::SingleItemWidth);

    // Registered without a Base, so these two fields are all that this entry describes.
    registry.Add<TipController>("TipController")
        .Field("tipContainer", &TipController::tipContainer)
        .Field("tipPrefab", &TipController::tipPrefab);

    // Sound and music each have a button, an icon and a pair of on and off sprites, and these must
    // be kept in matching pairs when one is added or renamed.
    registry.Add<PauseDialog>("PauseDialog")
        .Base<Dialog>()
        .Field("btnSound", &PauseDialog::btnSound)
        .Field("btnMusic", &PauseDialog::btnMusic)
        .Field("btnContinue", &PauseDialog::btnContinue)
        .Field("btnHome", &PauseDialog::btnHome)
        .Field("btnLevelList", &PauseDialog::btnLevelList)
        .Field("btnFeedback", &PauseDialog::btnFeedback)
        .Field("btnClose", &PauseDialog::btnClose)
        .Field("btnCc", &PauseDialog::btnCc)
        .Field("btnUrl", &PauseDialog::btnUrl)
        .Field("soundOnSprite", &PauseDialog::soundOnSprite)
        .Field("soundOffSprite", &PauseDialog::soundOffSprite)
        .Field("musicOnSprite", &PauseDialog::musicOnSprite)
        .Field("musicOffSprite", &PauseDialog::musicOffSprite)
        .Field("soundIcon", &PauseDialog::soundIcon)
        .Field("musicIcon", &PauseDialog::musicIcon)
        .Field("topInfoGroup", &PauseDialog::topInfoGroup)
        .Field("authorGroup", &PauseDialog::authorGroup)
        .Field("chapterText", &PauseDialog::chapterText)
        .Field("levelText", &PauseDialog::levelText)
        .Field("authorText", &PauseDialog::authorText);
    // A separate type from QuitDialog below, with different field names: this one has btnCancel
    // and btnClose where the other has btnBack, so the two entries are not interchangeable.
    registry.Add<QuitGameDialog>("QuitGameDialog")
        .Base<Dialog>()
        .Field("btnQuit", &QuitGameDialog::btnQuit)
        .Field("btnCancel", &QuitGameDialog::btnCancel)
        .Field("btnClose", &QuitGameDialog::btnClose);
    // The feedback button is spelled btnFeedBack here but btnFeedback in PauseDialog; keep each
    // spelling with its own type. Besides the on and off sprites this dialog has separate soundOn,
    // soundOff, musicOn and musicOff fields.
    registry.Add<SettingDialog>("SettingDialog")
        .Base<Dialog>()
        .Field("btnClose", &SettingDialog::btnClose)
        .Field("btnSound", &SettingDialog::btnSound)
        .Field("btnMusic", &SettingDialog::btnMusic)
        .Field("btnFeedBack", &SettingDialog::btnFeedBack)
        .Field("btnRateUs", &SettingDialog::btnRateUs)
        .Field("btnShare", &SettingDialog::btnShare)
        .Field("sprite", &SettingDialog::sprite)
        .Field("quietSprite", &SettingDialog::quietSprite)
        .Field("soundIcon", &SettingDialog::soundIcon)
        .Field("musicIcon", &SettingDialog::musicIcon)
        .Field("soundOnSprite", &SettingDialog::soundOnSprite)
        .Field("soundOffSprite", &SettingDialog::soundOffSprite)
        .Field("musicOnSprite", &SettingDialog::musicOnSprite)
        .Field("musicOffSprite", &SettingDialog::musicOffSprite)
        .Field("soundOn", &SettingDialog::soundOn)
        .Field("soundOff", &SettingDialog::soundOff)
        .Field("musicOn", &SettingDialog::musicOn)
        .Field("musicOff", &SettingDialog::musicOff);
    registry.Add<QuitDialog>("QuitDialog")
        .Base<Dialog>()
        .Field("btnQuit", &QuitDialog::btnQuit)
        .Field("btnBack", &QuitDialog::btnBack);
    // Button-like fields carry no "btn" prefix in this type, so `submit`, `back` and `close` must
    // be written exactly so, unlike btnSubmit and btnClose in FeedbackDialog.
    registry.Add<RateUsDialog>("RateUsDialog")
        .Base<Dialog>()
        .Field("rectBottom", &RateUsDialog::rectBottom)
        .Field("rectTop", &RateUsDialog::rectTop)
        .Field("fivePanel", &RateUsDialog::fivePanel)
        .Field("fourPanel", &RateUsDialog::fourPanel)
        .Field("submit", &RateUsDialog::submit)
        .Field("back", &RateUsDialog::back)
        .Field("close", &RateUsDialog::close)
        .Field("rateButton", &RateUsDialog::rateButton)
        .Field("rateText", &RateUsDialog::rateText)
        .Field("stars", &RateUsDialog::stars)
        .Field("sprites", &RateUsDialog::sprites);
    registry.Add<PreferDialog>("PreferDialog")
        .Base<Dialog>()
        .Field("btnLike", &PreferDialog::btnLike)
        .Field("btnDislike", &PreferDialog::btnDislike)
        .Field("btnClose", &PreferDialog::btnClose);
    // The two input fields are registered next to the buttons, under the names the class itself
    // uses.
    registry.Add<FeedbackDialog>("FeedbackDialog")
        .Base<Dialog>()
        .Field("wordInputField", &FeedbackDialog::wordInputField)
        .Field("nameInputField", &FeedbackDialog::nameInputField)
        .Field("btnSubmit", &FeedbackDialog::btnSubmit)
        .Field("btnClose", &FeedbackDialog::btnClose);
}

}  // namespace game
