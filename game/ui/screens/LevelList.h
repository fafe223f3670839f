#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/dialogs/BaseController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sequence;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The move of a swipe on the level list: Left shows the next chapter, Right the previous one.
enum class MoveDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// How a level's button looks on its chapter's page.
enum class LevelButtonState { Passed, Next, Locked };

// The level list: one page per story chapter, swiped or turned with the arrows, each
// page with a button per level (passed ones replayable, the next one highlighted, the
// rest locked). Pages are filled the first time they are shown. Sits on the swipe area.
class LevelList : public BaseController,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static constexpr float screenX = 1080;
    static constexpr float DragMinValue = 5;
    static constexpr float PAGE_MOVE_SECONDS = 0.5f;

    engine::PrefabRef levelItemBtn, levelNextBtn, levelItem, pageTemplate;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Button> btnLeft, btnRight, btnBack, coinGroupBtn, energyGroupBtn;
    // Page dots: one copy of `dotTemplate` per chapter under `dots`, lit for the shown page.
    engine::Ref<engine::GameObject> dots;
    engine::PrefabRef dotTemplate;
    std::shared_ptr<engine::Sprite> dotOn, dotOff;
    float SingleItemWidth = 1080;

    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0;
    int MaxIndex = 0;
    int pageCount = 0;
    bool canMove = true;
    float maxDeltaX = 0;
    float maxDeltaY = 0;
    // Up and down swipes page a page taller than the list's clipping area, on 3:4 screens,
    // by `verticalPage`: the part of the page below the clip. A page that fits has none.
    bool isMoveUpDown = false;
    float verticalPage = 0;
    bool horizontalScroll = true;
    std::vector<engine::Ref<engine::GameObject>> levelItemPages;

    // The look of level `level` on page `page` (both 1-based) for the player's progress.
    static LevelButtonState ButtonState(int page, int level, int passedChapter, int passedLevel);
    // The direction of a swipe's first movement.
    static MoveDirection DirectionOf(engine::Vec2 delta);

    void BtnLeftGo();
    void BtnRightGo();
    void OnBackClick();
    bool HandleBackEvent() override;
    // Fills the page of chapter `nowPage` (1-based) with its level buttons, once.
    void LoadLevelListNowPage(int nowPage);
    void SetCurrentLevel(int chapter, int level);
    // Turns the page the way `direction` says, if it can.
    void MoveToNext();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateArrows();
    void ShowPageTitle();
    void FillShownPage();
    void MoveContent(engine::Vec2 by);
    engine::GameObject* PageGrid(int index) const;

    std::vector<bool> filled_;
    std::vector<engine::Ref<engine::Image>> dotImages_;
    bool leaving_ = false;
};

}  // namespace game
